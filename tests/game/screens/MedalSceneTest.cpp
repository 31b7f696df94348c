/*
 * Covers the medal wall: which medals are owned, for sale or locked, how one is paid for, and
 * where the wall leads when it closes. The game is launched before each test, so the services can
 * be set and prices read at once. Most tests then push the wall as the third scene on the stack,
 * ask for a medal through its key and check purse, pictures and stack depth.
 */
#include "game/screens/medals/MedalScene.h"

#include "game/screens/medals/MedalPictures.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

constexpr auto kKey = "ui/ui_xzunlock.png";
constexpr auto kCoinPrice = "ui/ui_jbgm.png";
constexpr auto kDiamondPrice = "ui/ui_zsgm.png";
constexpr auto kClose = "ui/ui_bgx.png";

// A key belongs to a medal by lying inside its picture, so an owned or locked medal matches
// nothing.
Query keyOf(int medal) { return picture(kKey).inside(medalPicture(medal, MedalState::kAvailable)); }

class MedalSceneTest : public GameTest {
 protected:
  void SetUp() override { launch(); }

  // At the stage that opens the third medal, over two screens so that one pop too many shows.
  void pushWall(int coins, int diamonds, bool autoShow = false, bool backToMap = false) {
    plainLayer();
    coinService().setStage(gameService().getIceDataByLevel(3).unlockLevel);
    coinService().setCoins(coins);
    coinService().setDiamonds(diamonds);
    // The stack is now 2 deep and the wall makes it 3. Closing once leaves 2; a pop too many would
    // leave 1.
    stage().push(Scene::create());
    stage().push(MedalScene::scene(backToMap, autoShow));
    settle();
  }

  void askFor(int medal) {
    tap(keyOf(medal));
    // The offer has to be up before its price buttons can be tapped.
    wait(1.2F);
  }

  static int price(int medal) { return gameService().getIceDataByLevel(medal).unlockPirce; }

  const Query offer = ofClass("MedalLayer");
};

TEST_F(MedalSceneTest, ShowsEachMedalAsOwnedOnSaleOrLocked) {
  // Medals 2 and 3 show a key even with an empty purse: the stage decides what is for sale, not
  // the money.
  pushWall(0, 0);
  EXPECT_TRUE(sees(medalPicture(1, MedalState::kOwned)));
  EXPECT_TRUE(sees(keyOf(2)));
  EXPECT_TRUE(sees(keyOf(3)));
  // Fifteen medals less the three opened by this stage.
  EXPECT_EQ(count(picture("ui/ui_wjss_*").evenOutOfSight()), 12);

  const Query lastLevel = text(format("Lv.%d", gameService().getIceDataByLevel(15).unlockLevel));
  EXPECT_FALSE(sees(lastLevel));
  repeatUntil(
      seen(lastLevel), [&] { drag(window(0.5F, 0.2F), window(0.5F, 0.8F)); }, "the last medal");
}

TEST_F(MedalSceneTest, ChargesCoinsOnceAndKeepsTheMedal) {
  settings().setBool("ShowMedalNew", true);
  // Enough for a second charge in coins or diamonds, so an unchanged rest proves that the extra
  // taps did nothing.
  pushWall(2 * price(2), 500);
  askFor(2);
  for (const char* button : {kCoinPrice, kCoinPrice, kDiamondPrice}) tap(button);
  waitUntilGone(offer, 1);
  EXPECT_TRUE(sees(medalPicture(2, MedalState::kOwned)));
  // The key of medal 3 is the one left.
  EXPECT_EQ(count(kKey), 1);

  const Value left(price(2));
  const auto stored = restart({"get RemainCoins", "get RemainDiamonds", "get MedalType_2", "get ShowMedalNew"});
  EXPECT_EQ(stored[0]["value"], left);
  EXPECT_EQ(stored[1]["value"], Value(500));
  EXPECT_EQ(stored[2]["value"], Value(true));
  EXPECT_EQ(stored[3]["value"], Value(false));
}

TEST_F(MedalSceneTest, DiamondsPayATenth) {
  // Exactly a tenth of the coin price, so the diamonds end at 0 while the 7 coins stay untouched.
  pushWall(7, price(3) / 10);
  askFor(3);
  tap(kDiamondPrice);
  const auto stored = restart({"get RemainCoins", "get RemainDiamonds", "get MedalType_3"});
  EXPECT_EQ(stored[0]["value"], Value(7));
  EXPECT_EQ(stored[1]["value"], Value(0));
  EXPECT_EQ(stored[2]["value"], Value(true));
}

TEST_F(MedalSceneTest, TooLittleOpensTheWayToMore) {
  // One short in both currencies, the closest case that must be refused.
  pushWall(price(2) - 1, price(2) / 10 - 1);
  askFor(2);
  for (const auto& [button, dialog] : {std::pair{kCoinPrice, "BuyCoinLayer"}, {kDiamondPrice, "BuyDiamondLayer"}}) {
    tap(button);
    wait(0.6F);
    EXPECT_TRUE(sees(ofClass(dialog)));
    // Aimed at the offer's own cross beneath the dialog; the dialog has to keep the touch from it.
    tap(picture(kClose).inside(offer));
    EXPECT_TRUE(sees(offer)) << "the offer cannot be closed through " << dialog;
    tap(picture("ui/ui_gb_?.png"));
    waitUntilGone(ofClass(dialog));
    wait(0.5F);
  }
  EXPECT_FALSE(gameService().getMedalbyIndex(2));
  EXPECT_EQ(coinService().getRemainCoins(), price(2) - 1);
}

TEST_F(MedalSceneTest, OffersOneMedalAtATime) {
  pushWall(0, 0);
  tap(keyOf(2));
  // Comes before the first offer is up, and the later tap while it is open. Neither may replace
  // medal 2 or add a second offer.
  tap(keyOf(3));
  wait(1);
  tap(keyOf(3));
  wait(1);
  EXPECT_EQ(count(offer), 1);
  EXPECT_TRUE(sees(picture(medalPicture(2, MedalState::kAvailable)).inside(offer)));

  tap(kClose);
  wait(1);
  EXPECT_EQ(screen(), "MedalScene");
  // A drawn width equal to the picture's own means scale 1: no medal stays enlarged after the tap.
  for (const Seen& medal : findAll("ui/ui_wjes_*")) EXPECT_NEAR(medal.box.size().width, medal.size.width, 0.01F);
}

TEST_F(MedalSceneTest, OffersTheStagesMedalByItselfAndThenCloses) {
  pushWall(0, 0, true);
  waitFor(picture(medalPicture(3, MedalState::kAvailable)).inside(offer), 1);
  tap(kClose);
  // The wall closes by itself after such an offer, so this press must not close a second scene:
  // the depth is 2 and not 1.
  press(Key::kBack);
  wait(1);
  EXPECT_EQ(stage().depth(), 2);
}

TEST_F(MedalSceneTest, ClosesOnceHoweverOftenItIsAsked) {
  pushWall(0, 0);
  tap(kClose);
  tap(kClose);
  press(Key::kBack);
  // Closing takes a moment; the wall is still on the stack here, which is why repeated requests
  // can reach it.
  EXPECT_EQ(stage().depth(), 3);
  wait(1);
  EXPECT_EQ(stage().depth(), 2);
  EXPECT_EQ(heard("sound/main_button.mp3"), 1);
}

TEST_F(MedalSceneTest, AfterANewStageItLeadsToTheMap) {
  pushWall(1000, 0, true, true);
  EXPECT_EQ(play(), "MapScene");
  // The map takes the wall's place, so the depth drops no further than the two scenes below and
  // the map makes no extra one.
  EXPECT_EQ(stage().depth(), 2);
  EXPECT_TRUE(gameService().getMedalbyIndex(3));
}

TEST_F(MedalSceneTest, AnOrderWithoutItsMedalLeadsToTheWallAndBack) {
  coinService().setStage(gameService().getIceDataByLevel(2).unlockLevel);
  // Just the price of medal 2, the one that goods 1 needs, so buying it empties the purse.
  coinService().setCoins(price(2));
  open("HallScene", 1);
  gameService().setMedalbyIndex(2, false);
  waitFor(offer);
  EXPECT_EQ(play(), "HallScene");
  EXPECT_EQ(coinService().getRemainCoins(), 0);
  EXPECT_EQ(play(), "SelectLevelTipLayer");
}

TEST_F(MedalSceneTest, TheAutoplayerFindsAMedalFarDownTheWall) {
  settings().setInt("Stage", 50);
  settings().setInt("RemainDiamonds", 500);
  // Leaves medal 15 as the one still to buy, and it is out of sight until the wall is scrolled.
  for (int medal = 2; medal < 15; ++medal) settings().setBool(format("MedalType_%d", medal), true);
  open("MedalScene");
  play();
  EXPECT_TRUE(gameService().getMedalbyIndex(15));
}

}  // namespace
}  // namespace sweetshop
