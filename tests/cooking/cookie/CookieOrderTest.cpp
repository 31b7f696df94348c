/*
 * Runs cookie orders from hall to hall and checks the route, the money, the sounds and the icing
 * in the photo. The scene list kChain serves as the expected route, as the source of a starting
 * scene and, read backwards, as the path of the Back key. Unlike the cake orders, these begin in
 * the hall, so the coins earned by cleaning enter the profit.
 */
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAreArray;

// The tests rely on positions here: the shop comes first, the first baking step second, and the
// display last.
const std::vector<std::string> kChain{
    "BuyFoodsScene",          "CookieMakeMixtureScene", "CookieMakeMixOthersScene",
    "CookieRollFlourScene",   "CookiePatternScene",     "CookieBakeChocolateMixtureScene",
    "CookieSelectPlateScene", "CookieDecorateScene",    "CookieDecorate2Scene",
    "CookieDisplayScene"};

struct Order {
  const char* name;
  int goods;
  int price;
  Color icing;
};

void PrintTo(const Order& cookies, std::ostream* out) { *out << cookies.name; }

constexpr Order kHearts{"Hearts", 2, 99, {0xFF, 0x7F, 0xA5}};
constexpr int kCleaningCoins = 35;
constexpr int kIngredientsCost = 34;

class CookieOrderTest : public GameTest, public testing::WithParamInterface<Order> {
 protected:
  // Of a square on the front cookie.
  static float shareOf(Color color, const Image& photo) {
    int matching = 0;
    for (int y = 140; y < 190; ++y) {
      for (int x = 140; x < 190; ++x) {
        matching += isColor(color, 14).Matches(pixel(photo, {static_cast<float>(x), static_cast<float>(y)}));
      }
    }
    return static_cast<float>(matching) / (50 * 50);
  }
};

TEST_P(CookieOrderTest, IsMadeFromTheHallToTheHall) {
  const Order& cookies = GetParam();
  settings().setInt("RemainCoins", 200);
  open("HallScene", cookies.goods);
  // Playing the hall separately makes the next run begin at the shop, where kChain begins.
  playUntil(kChain.front());
  EXPECT_THAT(playUntil("HallScene"), ElementsAreArray(kChain));

  const GameService& game = gameService();
  // For Hearts this is 35 + 99 - 34 = 100, so the run ends at 300 coins.
  const int profit = kCleaningCoins + cookies.price - kIngredientsCost;
  EXPECT_EQ(coinService().getRemainCoins(), 200 + profit);
  EXPECT_THAT(game.getCurrentLevelData(), testing::ElementsAre(CustomerResult{true, profit}));
  for (const FoodInfo& food : game.getAllFoodsInfo()) EXPECT_EQ(game.getFoodStores(food.id), 0);
  ASSERT_EQ(game.getPhotosCount(), 1);
  // More than 375 of the 2500 points must show the icing.
  EXPECT_GT(shareOf(cookies.icing, Image::load(game.getPhotosPaths().front()).value()), 0.15F);

  EXPECT_EQ(audio().loopingEffectCount(), 0);
  for (const auto& [sound, times] : {std::pair{"shake_salt", 4}, {"pour_water", 2}, {"mix", 2}, {"oven_end", 1}}) {
    EXPECT_EQ(heard("sound/" + std::string(sound) + ".mp3"), times) << sound;
  }
}

INSTANTIATE_TEST_SUITE_P(Every, CookieOrderTest,
                         testing::Values(kHearts, Order{"Stars", 9, 129, {0xFF, 0xDD, 0x55}},
                                         Order{"Bears", 11, 129, {0xA9, 0x68, 0x3F}},
                                         Order{"Trees", 13, 139, {0x57, 0xB9, 0x4C}}),
                         testing::PrintToStringParamName());

using CookieChainTest = GameTest;

TEST_F(CookieChainTest, EachSkippedStepComesOffTheBill) {
  open(kChain[1], kHearts.goods);
  const int coins = coinService().getRemainCoins();
  for (int key = 0; key < 5; ++key) {
    tap("ui/ui_skip_1.png");
    tap("ui/ui_ok_1.png");
    wait(1.2F);
    // The highest key is the step just skipped, so this also shows that each skip led on to the
    // next step.
    EXPECT_EQ(order().skippedSteps.rbegin()->first, key);
  }
  playUntil("CookieDisplayScene");
  // Five skips at 13 take 65 off: Hearts pays 99 - 65 = 34.
  EXPECT_EQ(coinService().getRemainCoins(), coins + kHearts.price - 5 * 13);
}

TEST_F(CookieChainTest, BackLeadsThroughEveryStepToTheShop) {
  open("CookieDecorate2Scene");
  // Reversed, the list starts with the display and then the scene opened here. Skipping both makes
  // the first expected scene CookieDecorateScene.
  for (auto previous = kChain.rbegin() + 2; previous != kChain.rend(); ++previous) {
    press(Key::kBack);
    wait(1.2F);
    EXPECT_EQ(screen(), *previous);
  }
}

}  // namespace
}  // namespace sweetshop
