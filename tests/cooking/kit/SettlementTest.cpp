/*
 * Checks what an order pays and that it pays once. The first test calls payForOrder directly with
 * prepared skips; the others go through the candle screen, where Next settles the order, a pop-up
 * shows the result and its button leads on. Next and Back compete there, and the one that acts
 * first shuts out the other.
 */
#include "cooking/kit/Settlement.h"

#include "drive/Orders.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using SettlementTest = GameTest;

constexpr auto kCandles = "ChocolateSelectCandleScene";
constexpr auto kBack = "ui/ui_front_1.png";
constexpr auto kNext = "ui/ui_next_1.png";
constexpr auto kOk = "ui/ui_tcan.png";

TEST_F(SettlementTest, CustomerPaysLessForEachSkippedStep) {
  struct Case {
    int goods;
    std::map<int, bool> skipped;
    int paid, margin;
    Skips skips = Skips::kCharged;
  };
  launch();
  // Paid less margin is the cost of the ingredients: 120 - 105 = 15. Skipping steps 0 and 2 takes
  // off 50, while an entry set to false costs nothing.
  for (const Case& each : {Case{12, {}, 120, 105},
                           {12, {{0, true}, {1, false}, {2, true}}, 70, 55},
                           {12, {{4, true}}, 120, 105},
                           {12, {{0, true}}, 120, 105, Skips::kForgiven},
                           {0, {{1, true}, {3, true}}, 58, 30}}) {
    drive::orderAtCooking(each.goods);
    order().skippedSteps = each.skipped;
    order().profit = 35;
    const int coins = coinService().getRemainCoins();

    EXPECT_EQ(payForOrder(each.skips), each.paid);
    EXPECT_EQ(coinService().getRemainCoins(), coins + each.paid);
    EXPECT_EQ(order().profit, 35 + each.margin);
    for (const FoodInfo& food : gameService().getAllFoodsInfo()) EXPECT_EQ(gameService().getFoodStores(food.id), 0);
  }
}

TEST_F(SettlementTest, SettlesOnceAndOnlyThePopUpLeadsOn) {
  launch({.size = {768, 1024}});
  open(kCandles, 5);
  const int coins = coinService().getRemainCoins();
  const Vec2 next = waitFor(kNext).centre();

  // Back is held down while Next is tapped. Once Next has settled the order, letting go of Back
  // must not leave, and neither a second tap nor the key may pay again.
  down(kBack, 1);
  tap(next);
  up(1);
  tap(next);
  press(Key::kBack);
  wait(0.6F);
  // The pop-up has only just come, and a tap this early must not lead on: the screen is still the
  // same seconds later.
  tap(waitFor(kOk).centre());
  wait(3);
  tap(next);
  press(Key::kBack);
  wait(1);
  EXPECT_EQ(screen(), kCandles);
  EXPECT_EQ(coinService().getRemainCoins(), coins + 102);
  EXPECT_TRUE(sees(text(std::to_string(coins + 102)).inside(ofClass("TitleBarLayer"))));
  EXPECT_EQ(gameService().getCurrentLevelData().size(), 1);

  tap(kOk);
  settle();
  EXPECT_EQ(screen(), "ChocolateDisplayScene");
  EXPECT_EQ(storedAfterRestart("cbVorn"), Value(1));
}

TEST_F(SettlementTest, NothingIsPaidOnceThePlayerHasGoneBack) {
  open(kCandles, 5);
  const int coins = coinService().getRemainCoins();
  // The same contest the other way round: Back acts while Next is held, so releasing Next must not
  // pay.
  down(kNext, 1);
  tap(kBack);
  up(1);
  wait(3);
  EXPECT_EQ(screen(), "ChocolateDecorateScene");
  EXPECT_EQ(coinService().getRemainCoins(), coins);
}

}  // namespace
}  // namespace sweetshop
