/*
 * Checks three invitations to the player: the rating dialog, the charging boost battery and the
 * more-games button. Switches in AppConfig and answers from the host decide whether each one
 * appears or what it does, so the tests set these first. Results are read from the pictures on
 * screen, the stored settings and the calls the host received.
 */
#include "app/AppConfig.h"
#include "kit/engagement/ChargingBoostNode.h"
#include "kit/engagement/MoreGamesButton.h"
#include "kit/engagement/RatingBarService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

constexpr auto kRatingDialog = "rating/ui_dbt.png";

class InvitationsTest : public GameTest {
 protected:
  // Answers whether the dialog came.
  bool askForRating() {
    lq::RatingBarService::showRating(0);
    wait(0.5F);
    return sees(kRatingDialog);
  }

  // Each call starts from a new plain layer, so calling it again stands for another visit.
  void showBattery(bool autoTrigger) {
    Node* layer = plainLayer();
    place(layer, lq::ChargingBoostNode::create(autoTrigger), {.at = kCentre});
  }
  size_t boostOffers() { return calls("showChargingBoostAlert").size(); }
};

TEST_F(InvitationsTest, TheRatingDialogNeedsItsSwitchComesSinglyAndBlocksTheScreen) {
  wait(2);
  EXPECT_FALSE(askForRating());
  EXPECT_EQ(settings().getString("RatingBarService_IsShow"), "");

  AppConfig::getInstance()->setIsRatingPage(true);
  // Two requests while the dialog is open must give one dialog, and the play button behind it must
  // not react.
  askForRating();
  askForRating();
  EXPECT_EQ(count(kRatingDialog), 1);
  tap("ui/ui_play1.png");
  EXPECT_TRUE(calls("open3058wUrl").empty());

  tap("rating/ui_later_2.png");
  EXPECT_FALSE(sees(kRatingDialog));
  // Putting the vote off is no lasting refusal: the next request brings the dialog again.
  EXPECT_TRUE(askForRating());
}

TEST_F(InvitationsTest, TheStarsDecideWhereAVoteLeadsAndWhetherItIsAskedAgain) {
  struct Case {
    int stars;
    const char* hostCall;
    bool asksAgain;
  };
  plainLayer();
  AppConfig::getInstance()->setIsRatingPage(true);
  for (const Case& each : {Case{5, "gotoRateApp", false}, Case{4, "gotoRateApp", false},
                           Case{3, "showMessageBox", false}, Case{2, "sendRatingEmail", true}}) {
    // Three of the four votes stop further requests. Without this reset the round after the
    // five-star vote would get no dialog.
    settings().setString("RatingBarService_pNotNow", "");
    forgetEvents();
    ASSERT_TRUE(askForRating());
    // Star n is at index n - 1, and tapping it lights all stars up to it: the third lights three.
    tap(findAll("rating/ui_xx.png").at(static_cast<size_t>(each.stars - 1)));
    EXPECT_EQ(count("rating/ui_xxx.png"), each.stars);
    tap("rating/ui_vote_1.png");
    EXPECT_EQ(calls(each.hostCall).size(), 1U) << each.stars;
    EXPECT_EQ(askForRating(), each.asksAgain) << each.stars;
  }
}

TEST_F(InvitationsTest, TheBatteryOffersItselfThreeTimesUnlessTappedOrAlreadyOn) {
  showBattery(false);
  wait(1);
  // Two reasons for silence are covered together: the first battery has its trigger off, and the
  // second finds the boost already on.
  harness.host().answer("isChargingBoostOpen", true);
  showBattery(true);
  wait(1);
  EXPECT_EQ(boostOffers(), 0U);

  harness.host().answer("isChargingBoostOpen", false);
  showBattery(true);
  // The tap comes before the battery offers itself, and the wait after it shows that no second
  // offer follows.
  tap(window(0.5F, 0.5F));
  wait(1);
  EXPECT_EQ(boostOffers(), 1U);

  forgetEvents();
  // The tapped visit used up none of the three automatic offers: three of these four visits still
  // make one, and the stored count stops at 3.
  for (int visit = 0; visit < 4; ++visit) {
    showBattery(true);
    wait(1);
  }
  EXPECT_EQ(boostOffers(), 3U);
  EXPECT_EQ(storedAfterRestart("ChargingBoostAutoTriggerTimes"), Value(3));
}

TEST_F(InvitationsTest, MoreGamesShowsByItsSwitchAndActsAtTheTouch) {
  Node* layer = plainLayer();
  EXPECT_FALSE(MoreGamesButton::create()->isVisible());
  AppConfig::getInstance()->setIsMoreGame(true);
  place(layer, MoreGamesButton::create(), {.at = kCentre});

  // The call is expected while the finger is still down. Until the host reports that it has games,
  // the touch leads to a message box.
  down("ui_moregames.png");
  EXPECT_EQ(calls("showMessageBox").size(), 1U);
  up();
  harness.host().answer("isCBHasMoreGames", true);
  tap("ui_moregames.png");
  EXPECT_EQ(calls("showCBMoreGames").size(), 1U);
}

}  // namespace
}  // namespace sweetshop
