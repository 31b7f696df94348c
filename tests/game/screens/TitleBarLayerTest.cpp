/*
 * Opens the title bar over chosen balances and works its plus, skip and dialog buttons, comparing
 * the labels with the coin service behind them. Each test begins with openBar(), because bar_ is
 * null until then. The bar keeps to one dialog at a time, so the tests close a dialog, or wait for
 * it to go, before they count on the next. The balances live in the service and not in the bar:
 * after changing them directly, a test calls reloadCoins() to bring the label up to date.
 */
#include "game/screens/TitleBarLayer.h"

#include "game/state/CoinService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

constexpr auto kSkip = "ui/ui_skip_1.png";
constexpr auto kOk = "ui/ui_ok_1.png";

class TitleBarTest : public GameTest {
 protected:
  void openBar(int coins, int diamonds) {
    // The balances go in before the layer opens, so its labels start from them.
    coinService().setCoins(coins);
    coinService().setDiamonds(diamonds);
    open("TitleBarLayer");
    bar_ = node<TitleBarLayer>();
  }

  void tapPlus(const Button* plus) { tap(plus->worldBox().centre()); }
  std::string coinsShown() const { return bar_->getCoinsValueLabel()->text(); }
  int dialogs() { return count(ofClass("*CPPopUpPopLayer")); }

  TitleBarLayer* bar_ = nullptr;
};

TEST_F(TitleBarTest, TradesAtEachRateAndKeepsTheResult) {
  openBar(5, 320);
  // From 5 coins and 320 diamonds, the offers trade 200 diamonds for 2400 coins, 100 for 1100 and
  // 20 for 200, which uses up the diamonds exactly.
  for (const auto& [offer, coins, diamonds] : {std::tuple{"ui/ui_un_12.png", "2405", "120"},
                                               {"ui/ui_un_11.png", "3505", "20"},
                                               {"ui/ui_un_9.png", "3705", "0"}}) {
    tapPlus(bar_->getCoinButton());
    wait(1);
    // The spot is kept because the second tap lands there after the offer has been taken, and it
    // must neither trade again nor leave a dialog open.
    const Vec2 spot = waitFor(offer).centre();
    tap(spot);
    tap(spot);
    EXPECT_EQ(coinsShown(), coins);
    EXPECT_EQ(bar_->getDiamondsValueLabel()->text(), diamonds);
    wait(0.5F);
    EXPECT_EQ(dialogs(), 0);
  }
  const auto stored = restart({"get RemainCoins", "get RemainDiamonds"});
  EXPECT_EQ(stored.at(0)["value"], Value(3705));
  EXPECT_EQ(stored.at(1)["value"], Value(0));
}

TEST_F(TitleBarTest, TooFewDiamondsLeadToTheMiniGamesOffer) {
  // The cheapest offer costs 20 diamonds, so 19 is one short.
  openBar(5, 19);
  tapPlus(bar_->getCoinButton());
  tap("ui/ui_un_9.png");
  wait(1.5F);
  EXPECT_TRUE(sees("ui/ui_mingame.png"));
  EXPECT_FALSE(sees(picture("ui/ui_vedio.png") | ofClass("BuyCoinLayer")));
  EXPECT_EQ(coinService().getRemainCoins(), 5);
  EXPECT_EQ(coinService().getRemainDiamonds(), 19);

  tap("ui/ui_gb_1.png");
  wait(0.5F);
  EXPECT_EQ(dialogs(), 0);
}

TEST_F(TitleBarTest, OpensOneDialogAtATime) {
  openBar(0, 0);
  // The five requests come with no frame between them; the first takes the place and the rest are
  // dropped.
  bar_->buyDiamondCallback();
  bar_->buyCoinCallback();
  bar_->skipCallback();
  bar_->showWarning(true);
  bar_->getOKButtonCallback();
  EXPECT_EQ(dialogs(), 1);

  wait(1);
  tap("ui/ui_gb_1.png");
  wait(0.5F);
  EXPECT_EQ(dialogs(), 0);
}

TEST_F(TitleBarTest, AWarningLeadsToWhereTheMissingCurrencyIs) {
  openBar(0, 0);
  // True stands for missing diamonds, false for missing coins.
  for (const auto& [diamonds, next] : {std::pair{true, "BuyDiamondLayer"}, {false, "BuyCoinLayer"}}) {
    bar_->showWarning(diamonds);
    tap(kOk);
    wait(1);
    EXPECT_TRUE(sees(ofClass(next)));
    tap("ui/ui_gb_1.png");
  }
}

TEST_F(TitleBarTest, ASkipIsConfirmedOnceAndCanAlwaysBeCancelled) {
  openBar(0, 0);
  tap(kSkip);
  tap(kOk);
  EXPECT_EQ(dialogs(), 1) << "with no listener, OK does nothing";

  int skips = 0;
  // The listener calls the OK handler again from inside it, so the single skip has to survive
  // re-entry as well as the second tap.
  bar_->setValueChangedSelector([&] {
    ++skips;
    bar_->getOKButtonCallback();
  });
  tap(kOk);
  tap(kOk);
  EXPECT_EQ(skips, 1);

  tap("ui/ui_gb_3.png");
  wait(0.5F);
  EXPECT_EQ(dialogs(), 0);
}

TEST_F(TitleBarTest, CoinsCountTwentyASecondUntilAPlainRefreshStopsThem) {
  openBar(100, 0);
  coinService().addCoins(50);
  bar_->reloadCoins(true);
  wait(1);
  EXPECT_NEAR(std::stoi(coinsShown()), 120, 1);
  // About 30 coins are left to count, which takes 1.5 seconds. Starting over from 100 would take
  // 2.5 and miss the check.
  bar_->reloadCoins(true);
  wait(1.6F);
  EXPECT_EQ(coinsShown(), "150") << "a second count goes on from what is shown";

  coinService().addCoins(50);
  bar_->reloadCoins(true);
  wait(1);
  // The balance is 200 and the label near 170 when 190 are spent. The plain refresh shows 10 at
  // once, and the long wait proves that the old count no longer writes over it.
  coinService().useCoins(190);
  bar_->reloadCoins(false);
  wait(3);
  EXPECT_EQ(coinsShown(), "10");
}

TEST_F(TitleBarTest, EachAmountStandsClearOfItsIconAndInsideItsBar) {
  constexpr Color kBar{0x9a, 0x5b, 0x3c};
  openBar(7, 7);
  const struct {
    const char* icon;
    const Sprite* plate;
    const Amount* value;
  } counters[]{{"ui/ui_jbd.png", bar_->getCoinBg(), bar_->getCoinsValueLabel()},
               {"ui/ui_zsd.png", bar_->getDiamondBg(), bar_->getDiamondsValueLabel()}};
  for (const int amount : {7, 9999, 99999}) {
    coinService().setCoins(amount);
    coinService().setDiamonds(amount);
    bar_->reloadCoins(false);
    for (const auto& [icon, plate, value] : counters) {
      const Rect shown = value->worldBox();
      EXPECT_GE(shown.x - waitFor(icon).box.right(), 2) << value->text();
      // Nothing but the bar between the amount and the icon, and between the amount and the plus.
      EXPECT_THAT(pixel({shown.x - 1.5F, shown.centre().y}), isColor(kBar, 12)) << value->text();
      EXPECT_THAT(pixel({shown.right() + 1.5F, shown.centre().y}), isColor(kBar, 12)) << value->text();
      if (amount < 1000) {
        // A short amount is centred at 45 percent of the plate's width; longer ones may move from
        // there to keep their distance from the icon.
        EXPECT_NEAR(shown.centre().x, plate->worldBox().at({0.45F, 0}).x, 0.01F) << "where it fits";
      }
    }
  }
}

}  // namespace
}  // namespace sweetshop
