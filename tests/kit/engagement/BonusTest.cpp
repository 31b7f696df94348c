/*
 * Covers the timed bonus from its amount to its payment: the reward rule on its own, the hour's
 * countdown with its notification, and the layer where one box is picked. The number of bonuses
 * already taken is a stored setting; it bears on the reward, and a pick raises it.
 */
#include "game/state/CoinService.h"
#include "kit/engagement/LQ_BonusLayer.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using BonusTest = GameTest;

constexpr auto kGlow = "ui/b4.png";

TEST(BonusRewardTest, DependsOnTheRollAndOnHowManyCameBefore) {
  struct Case {
    int taken;
    int roll;
    int coins;
  };
  // With one bonus taken even a roll of 1 pays 10. Elsewhere 50 is the last roll for 2 coins and
  // 51 the first for 6, and 81 pays 10 with nine taken although 100 pays only 6 on the first.
  for (const Case& each : {Case{0, 50, 2}, Case{0, 51, 6}, Case{0, 100, 6}, Case{1, 1, 10}, Case{2, 50, 2},
                           Case{2, 51, 6}, Case{2, 80, 6}, Case{9, 81, 10}}) {
    EXPECT_EQ(LQ_BonusLayer::rewardFor(each.roll, each.taken), each.coins) << each.taken << ", " << each.roll;
  }
}

TEST_F(BonusTest, TheFirstIsDueAfterAnHourOrWhenTheClockIsSetBack) {
  open("LQBonusMenuItem");
  EXPECT_TRUE(sees(text("01:00:00")));
  ASSERT_EQ(calls("setNotificationNew").size(), 1U);
  EXPECT_EQ(calls("setNotificationNew")[0].at(2), Value(3600));
  wait(1.2F);
  EXPECT_TRUE(sees(text("00:59:59")));

  harness.moveClock(-10);
  waitFor(kGlow, 0.3F);
  // Setting the clock back did not restart the hour: about 1 - 10 + 3605 = 3596 seconds have now
  // passed, so the glow is gone and returns within the next five.
  harness.moveClock(3605);
  wait(0.3F);
  EXPECT_FALSE(sees(kGlow));
  waitFor(kGlow, 5);
  EXPECT_TRUE(texts().empty());
}

TEST_F(BonusTest, OnePickPaysAndTheOtherBoxesShowTheOtherAmounts) {
  settings().setInt("SANDBOX_CURRENT_BONUS_TIMES", 1);
  open("LQ_BonusLayer");
  wait(0.6F);
  // Every box is tapped, but only one pick may pay: the balance must end at 10.
  for (const Seen& box : findAll("ui/box1.png")) tap(box);
  wait(2.5F);
  for (const char* box : {"ui/box2.png", "ui/box3.png", "ui/box4.png"}) EXPECT_EQ(count(box), 1) << box;
  EXPECT_NEAR(waitFor("ui/box4.png").centre().y, 240, 1);

  waitUntilGone(ofClass("LQ_BonusLayer"), 3);
  EXPECT_EQ(coinService().getRemainCoins(), 10);
  EXPECT_EQ(storedAfterRestart("SANDBOX_CURRENT_BONUS_TIMES"), Value(2));
}

}  // namespace
}  // namespace sweetshop
