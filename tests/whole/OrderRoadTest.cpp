/*
 * Plays level 11 through two paid orders and one abandoned one, following the coins at each stage.
 */
#include "cleaning/CleaningTest.h"

namespace sweetshop {
namespace {

using OrderRoadTest = CleaningTest;

// Level 11 is the first with both a coffee and a cake. Its third customer is given up.
TEST_F(OrderRoadTest, ACoffeeAndACakeRunFromTheStartScreenToTheLevelsResult) {
  constexpr int kCleaningPay = 35;
  struct Order {
    int goods, ingredients, price;
  };
  // Stored before the launch, so that the game starts on this level.
  settings().setInt("Stage", 11);
  launch();
  for (const int medal : {1, 5, 6}) gameService().setMedalbyIndex(medal, true);
  ASSERT_EQ(screen(), "StartScene");

  // Each order nets 110 coins: 35 - 8 + 83 for the first and 35 - 27 + 102 for the second. That
  // makes the 220 stored at the end.
  for (const Order& each : {Order{4, 8, 83}, {5, 27, 102}}) {
    SCOPED_TRACE(each.goods);
    playUntil(kScreen);
    ASSERT_EQ(gameService().getPlayingGoodsId(), each.goods);
    const int before = coins();
    playUntil("BuyFoodsScene");
    EXPECT_EQ(coins(), before + kCleaningPay);
    play();
    EXPECT_EQ(coins(), before + kCleaningPay - each.ingredients);
    playUntil("HallScene");
    EXPECT_EQ(coins(), before + kCleaningPay - each.ingredients + each.price);
  }

  playUntil(kScreen);
  skipToBoard();
  // Leaves the third order at the cleaning board, so it earns nothing.
  leaveBy("ui/ui_up.png");
  waitFor(ofClass("SuccessOrFailLayer"));
  EXPECT_THAT(gameService().getCurrentLevelData(),
              testing::ElementsAre(CustomerResult{true, 110}, CustomerResult{true, 110}, CustomerResult{false, 0}));
  EXPECT_EQ(storedAfterRestart("RemainCoins"), Value(220));
}

}  // namespace
}  // namespace sweetshop
