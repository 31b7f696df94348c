/*
 * Plays whole chocolate cake orders and compares the money, the stock and the photo with what the
 * order should give. The parameterised test runs once per cake, and PrintTo supplies the case
 * names, which therefore must be unique and free of spaces. A separate test skips the glazing and
 * checks both the cake's look and the bill.
 */
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;

struct Cake {
  const char* name;
  int goods;
  int price;
  Color glaze;
};

void PrintTo(const Cake& cake, std::ostream* out) { *out << cake.name; }

constexpr Cake kChocolate{"Chocolate", 5, 102, {0x8A, 0x4B, 0x2A}};
constexpr Vec2 kBareGlaze{100, 160};

class CakeOrderTest : public GameTest, public testing::WithParamInterface<Cake> {};

TEST_P(CakeOrderTest, IsMadeFromTheShopToTheHall) {
  const Cake& cake = GetParam();
  settings().setInt("RemainCoins", 200);
  open("BuyFoodsScene", cake.goods);
  // The list holds the scenes played through, without the target scene itself.
  EXPECT_THAT(playUntil("HallScene"),
              ElementsAre("BuyFoodsScene", "ChocolateMakeMixtureScene", "ChocolatePourChocolateMixtureScene",
                          "ChocolateBakeChocolateMixtureScene", "ChocolateSelectTasteToBoilScene",
                          "ChocolatePourChocolateJamOnCake", "ChocolateDecorateScene", "ChocolateSelectCandleScene",
                          "ChocolateDisplayScene"));

  const GameService& game = gameService();
  // With the recipe cost of 27 used in CakeStepsTest, Chocolate earns 102 - 27 = 75 and ends at
  // 275 coins.
  const int profit = cake.price - game.recipeCost(game.getGoodsInfoById(cake.goods));
  EXPECT_EQ(coinService().getRemainCoins(), 200 + profit);
  EXPECT_THAT(game.getCurrentLevelData(), ElementsAre(CustomerResult{true, profit}));
  for (const FoodInfo& food : game.getAllFoodsInfo()) EXPECT_EQ(game.getFoodStores(food.id), 0);
  // This must be fatal, because front() on an empty list below would be undefined behaviour.
  ASSERT_EQ(game.getPhotosCount(), 1);
  EXPECT_THAT(pixel(Image::load(game.getPhotosPaths().front()).value(), kBareGlaze), isColor(cake.glaze, 12));
  EXPECT_EQ(audio().loopingEffectCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Every, CakeOrderTest,
                         testing::Values(kChocolate, Cake{"Strawberry", 7, 112, {0xFF, 0x9D, 0xBB}},
                                         Cake{"White", 10, 122, {0xFF, 0xF1, 0xD6}},
                                         Cake{"Matcha", 14, 132, {0xA5, 0xD4, 0x6F}}),
                         testing::PrintToStringParamName());

using SkippedGlazeTest = GameTest;

TEST_F(SkippedGlazeTest, StaysOffTheCakeAndOffTheBill) {
  open("ChocolatePourChocolateJamOnCake", kChocolate.goods);
  // Read after opening, so that whatever the way into the scene does to the coins stays out of the
  // sum.
  const int coins = coinService().getRemainCoins();
  tap("ui/ui_skip_1.png");
  leaveBy("ui/ui_ok_1.png");
  settle();
  wait(4);
  EXPECT_TRUE(sees("mudtorte/tj/tj_dgp.png"));
  EXPECT_FALSE(sees("mudtorte/tj/tj_jam_cover_*"));

  playUntil("ChocolateDisplayScene");
  // The skipped step costs 20: Chocolate pays 102 - 20 = 82.
  EXPECT_EQ(coinService().getRemainCoins(), coins + kChocolate.price - 20);
}

}  // namespace
}  // namespace sweetshop
