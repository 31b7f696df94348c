/*
 * Checks the coin screen's video row, with and without a video to show, and its opening over
 * another screen.
 */
#include "game/screens/BuyCoinsScene.h"

#include "support/GameTest.h"

namespace sweetshop {
namespace {

class CoinScreenTest : public GameTest {
 protected:
  void tapVideoRow() { tap(findAll("hall/hall_an_1.png").at(0)); }
};

TEST_F(CoinScreenTest, ApologisesWithoutAVideoAndCountsUpAfterOne) {
  open("BuyCoinsScene");
  tapVideoRow();
  waitFor(text("Sorry!*"));
  EXPECT_FALSE(sees("ui/ui_ok_1.png"));
  tap("ui/ui_gb_3.png");
  waitUntilGone(ofClass("WarningPopLayer"));

  video(1);
  tapVideoRow();
  // Looks once while the counter is still climbing and once after it has reached 50.
  wait(2.1F);
  EXPECT_NEAR(std::stoi(node<CoinCounter>()->text()), 20, 2);
  wait(1.6F);
  EXPECT_EQ(node<CoinCounter>()->text(), "50");
}

TEST_F(CoinScreenTest, RisesOverItsOpenerOnceAndGivesItBack) {
  open("TitleBarLayer");
  TitleBarLayer* bar = node<TitleBarLayer>();
  // Both calls come before the screen has opened, yet one back press must return to the same bar
  // object.
  bar->buyCoinsCallback();
  bar->buyCoinsCallback();
  settle();
  EXPECT_EQ(screen(), "BuyCoinsScene");
  press(Key::kBack);
  settle();
  EXPECT_EQ(node<TitleBarLayer>(), bar);
}

}  // namespace
}  // namespace sweetshop
