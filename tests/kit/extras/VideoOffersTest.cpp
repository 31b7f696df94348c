/*
 * Checks the offers that pay for a watched video: the daily box, its badge, the dropping coin and
 * the diamond. Their buttons request a video, and an event posted later tells that it has finished
 * or paid. kVideoReqestType, shared by all of them, records whose video was asked for, so an offer
 * can tell its own from another's.
 */
#include "bridge/PXSpread.h"
#include "engine/core/Notifications.h"
#include "kit/Events.h"
#include "kit/extras/DailyBonusNode.h"
#include "kit/extras/DropDiamondNode.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using VideoOffersTest = GameTest;

constexpr auto kGetIt = "*/ui_getit.png";
constexpr auto kClose = "*/ui_gb_3.png";
constexpr auto kOk = "*/ui_ok_1.png";
constexpr auto kBadge = "*/map_szq.png";
constexpr auto kCoin = "*/ui_jbt_?.png";

TEST_F(VideoOffersTest, TheDailyBoxOpensOnceADay) {
  open("DailyBonusNode");
  int putOff = 0;
  // Closing the box without taking it posts this event once.
  stage().runningScene()->observe("TITLEBAR_ADD_DAILYBONUS_BUTTON", [&] { ++putOff; });
  wait(0.3F);
  EXPECT_FALSE(sees(kGetIt));
  wait(1);
  tap(kClose);
  EXPECT_EQ(putOff, 1);
  EXPECT_EQ(node<lq::DailyBonusNode>(), nullptr);

  open("DailyBonusNode");
  // Opened again on the same day, the node is gone at once; 86400 seconds later it shows again.
  EXPECT_EQ(node<lq::DailyBonusNode>(), nullptr);

  harness.moveClock(86400);
  open("DailyBonusNode");
  wait(1.3F);
  tap(kGetIt);
  EXPECT_EQ(calls("showMessageBox").size(), 1U);
  waitUntilGone(kGetIt, 1);
}

TEST_F(VideoOffersTest, TheBadgeStaysUntilItsOwnVideoHasBeenWatched) {
  open("DailyBonusBadge");
  video(1);
  // A video for coins ends, with no box to close.
  notifications().post(events::kDailyBonusFinished);
  tap(waitFor(kBadge).centre() - Vec2{10, 10});
  wait(0.8F);
  tap(kGetIt);
  waitUntilGone(kGetIt, 1);
  // The same event as before now counts, because the request is marked as the daily bonus. The
  // badge still waits for it: asking for the video alone does not remove it.
  EXPECT_EQ(kVideoReqestType, VIDEO_REQUEST_TYPE::kDailyBonus);
  EXPECT_TRUE(sees(kBadge));

  notifications().post(events::kDailyBonusFinished);
  EXPECT_FALSE(sees(kBadge));
  open("DailyBonusBadge");
  EXPECT_FALSE(sees(kBadge));
  EXPECT_EQ(storedAfterRestart("isGetDailyBonus"), Value(true));
}

TEST_F(VideoOffersTest, TheCoinDropsAfterThreeSecondsAndAgainAfterEachReward) {
  open("DropDiamondNode");
  for (int drop = 0; drop < 2; ++drop) {
    wait(2.8F);
    // At 2.8 seconds the coin still waits above the window, which is 480 high, and by 4.1 it has
    // reached the middle. The reward starts the wait afresh, so the second round runs to the same
    // times.
    EXPECT_EQ(node<lq::DropDiamondNode>()->position(), (Vec2{160, 530}));
    wait(1.3F);
    EXPECT_EQ(node<lq::DropDiamondNode>()->position(), (Vec2{160, 240}));
    tap(kCoin);
    notifications().post(events::kRewardPaid);
  }
  EXPECT_EQ(calls("showMessageBox").size(), 2U);
}

TEST_F(VideoOffersTest, TheDiamondOffersAVideoAndTakesItsOfferAlongWhenItGoes) {
  open("DroppingDiamond");
  video(1);
  // Starts from the other type, so that kCoins further down can only come from the tap.
  kVideoReqestType = VIDEO_REQUEST_TYPE::kDailyBonus;
  const auto openOffer = [this] {
    tap("*/ui_zs_?.png");
    wait(0.8F);
    EXPECT_TRUE(sees("*/dropDiamond/ui_tkwz_1.png"));
  };
  wait(4.2F);
  openOffer();
  tap(kOk);
  EXPECT_EQ(kVideoReqestType, VIDEO_REQUEST_TYPE::kCoins);
  wait(2);

  openOffer();
  // The diamond is removed while its offer is open; an offer left behind would still show its
  // button.
  node<lq::DropDiamondNode>()->removeFromParent();
  EXPECT_FALSE(sees(kOk));
}

}  // namespace
}  // namespace sweetshop
