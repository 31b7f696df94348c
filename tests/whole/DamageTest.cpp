/*
 * Plays one order under broken storage conditions and checks that the game still pays, reaches the
 * hall and lets its album be opened. The conditions are a full disk, a settings file of junk, a
 * photo deleted behind the game's back, and absurd values under many keys at once. The tests share
 * serveOneOrder as their proof of playability, and differ in whether the damage comes before,
 * during or after it.
 */
#include <filesystem>
#include <limits>

#include "engine/storage/Files.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

class DamageTest : public GameTest {
 protected:
  void serveOneOrder() {
    playUntil("BuyFoodsScene");
    playUntil("HallScene");
    // Guards the call of back() below, which needs a non-empty list. A failed ASSERT leaves this
    // helper only, not the test that called it.
    ASSERT_FALSE(gameService().getCurrentLevelData().empty());
    EXPECT_TRUE(gameService().getCurrentLevelData().back().served);
  }

  void leafThroughTheAlbum() {
    open("AlbumScene");
    // The buttons are looked up once, before the first tap.
    for (const Seen& button : findAll(ofClass("*Button").inside(ofClass("AlbumScene")))) {
      if (button.centre().y > windowSize().height * 0.85F) continue;  // The way out.
      tap(button.centre());
      wait(1);
      shot();
    }
    EXPECT_EQ(play(), "HallScene");
  }
};

TEST_F(DamageTest, OnAFullDiskPlayGoesOnAndIsSavedOnceThereIsRoom) {
  launch();
  {
    // Lives for this block only, so the whole order is played without room and the checks below
    // run with room again.
    const FullDisk full;
    serveOneOrder();
  }
  EXPECT_EQ(gameService().getPhotosCount(), 0);
  const int coins = coinService().getRemainCoins();
  EXPECT_GT(coins, 0);
  // Compares with what a restart finds in the store, not with the number in memory.
  EXPECT_EQ(storedAfterRestart("RemainCoins"), Value(coins));
}

TEST_F(DamageTest, ADamagedSaveIsToldOfAndANewGameBegins) {
  dataFolder.write("settings.db", std::string(5000, 'x'));
  serveOneOrder();
  EXPECT_EQ(calls("showMessageBox").size(), 1U);
}

TEST_F(DamageTest, TheAlbumOutlivesADeletedPhoto) {
  serveOneOrder();
  ASSERT_EQ(gameService().getPhotosPaths().size(), 1U);
  // remove() returns false when there was no such file, so this also proves that the photo had
  // been written.
  ASSERT_TRUE(std::filesystem::remove(gameService().getPhotosPaths().front()));
  leafThroughTheAlbum();
}

class AbsurdValuesTest : public DamageTest, public testing::WithParamInterface<int> {};

TEST_P(AbsurdValuesTest, LeaveAPlayableGame) {
  // The test's parameter is an index into this array: 3, for instance, puts 1e300 under every key
  // below.
  const std::array<Value, 5> absurd{std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1, 1e300,
                                    "many"};
  std::vector<std::string> keys{"RemainCoins",
                                "RemainDiamonds",
                                "Stage",
                                "GoodsId",
                                "NowPhotoIndex",
                                "CurrentHallLevel",
                                "PlayBodyNum",
                                "cbVorn",
                                "PROJ_INIT_ON_START_NUM",
                                "SANDBOX_BONUS_PRE_SAVE_TIME",
                                "SANDBOX_CURRENT_BONUS_TIMES",
                                "ChargingBoostAutoTriggerTimes",
                                "RatingBarService_pNotNow",
                                "CurrentPlayingAnimalIndex",
                                "UsedAnimalTypes",
                                "MinigamePlayIndex",
                                "APP_CONFIG_KEY_RESULT_CACHE"};
  for (const FoodInfo& food : makeFoodTable()) keys.push_back(format("FoodStores_%d", food.id));
  for (const std::string& key : keys) settings().set(key, absurd[GetParam()]);

  serveOneOrder();
  EXPECT_GE(coinService().getRemainCoins(), 0);
  for (const FoodInfo& food : makeFoodTable()) EXPECT_GE(gameService().getFoodStores(food.id), 0);
  leafThroughTheAlbum();
}

// Gives the indices 0 to 4. The upper bound must equal the size of the array of absurd values: a
// sixth value needs a 6 here to be tried.
INSTANTIATE_TEST_SUITE_P(Value, AbsurdValuesTest, testing::Range(0, 5));

}  // namespace
}  // namespace sweetshop
