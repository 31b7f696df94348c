/*
 * Checks when a friend game's icon is shown, when the host's stickee takes its place, and what is
 * logged and opened on the way. Showing depends on the AppConfig switches together with the host's
 * answers, so a test calls offer before showAD.
 */
#include "app/AppConfig.h"
#include "kit/extras/FriendGameAdLayer.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using Position = lq::FriendGameAdService::ADPosition;

constexpr auto kAnyIcon = "fgames/*";

class FriendGameAdTest : public GameTest {
 protected:
  void offer(int game, bool stickee) {
    AppConfig::getInstance()->setIsFriendGame(true);
    AppConfig::getInstance()->setIsStickee(true);
    harness.host().answer("isFriendGamesHasAd", true);
    harness.host().answer("getCurrentFriendGamesType", game);
    harness.host().answer("isStickeeReady", stickee);
  }
  static void showAD(bool show, Position position = Position::kLowRight) {
    lq::FriendGameAdService::getInstance()->showAD(show, position);
  }
  // Matches the first argument of a call whatever its method. Calls without arguments are passed
  // over first, since front() needs a non-empty list.
  int logged(const std::string& event) {
    return static_cast<int>(std::ranges::count_if(harness.host().calls(), [&](const drive::Call& call) {
      return !call.arguments.empty() && call.arguments.front() == Value(event);
    }));
  }
};

TEST_F(FriendGameAdTest, ATapOpensTheGameOnceAndTheIconLeaves) {
  open("FriendGamePinwheel");
  EXPECT_FALSE(sees(kAnyIcon));
  waitFor("fgames/effect4.png", 1.3F);
  const Vec2 icon = waitFor("fgames/pinwheel/8.png", 1.5F).centre();
  EXPECT_EQ(icon, (Vec2{28, 240}));
  // The icon is already up, so asking again must not log a second showing.
  showAD(true);
  EXPECT_EQ(logged("WillShowAdGame:PinwheelPark"), 1);

  // Both taps go to the saved position, because the icon starts to leave after the first. Only one
  // may open the game.
  tap(icon);
  tap(icon);
  EXPECT_EQ(calls("openFriendGamesAdType"), (std::vector<Value::Array>{{2}}));
  EXPECT_EQ(logged("ClickAdGame:PinwheelPark"), 1);
  waitUntilGone(kAnyIcon, 0.5F);
}

TEST_F(FriendGameAdTest, TheRateChoosesBetweenTheIconAndTheStickee) {
  plainLayer();
  offer(0, true);
  // A rate of 1 brings the icon although the stickee is ready, and 0 brings the stickee. At the
  // low right the icon's centre is 320 - 292 = 28 from the edge, as far as the pinwheel's is from
  // the left.
  AppConfig::getInstance()->setFriendGameRate(1);
  showAD(true);
  EXPECT_EQ(waitFor("fgames/bunny/2.png").centre(), (Vec2{292, 96}));

  AppConfig::getInstance()->setFriendGameRate(0);
  forgetEvents();
  showAD(true, Position::kHighLeft);
  waitUntilGone(kAnyIcon, 0.5F);
  showAD(false, Position::kHighLeft);
  EXPECT_EQ(calls("showMCAdStickee"), (std::vector<Value::Array>{{true, 4}, {false, 4}}));
}

TEST_F(FriendGameAdTest, WithNoGameOrAnUnknownOneNothingStays) {
  plainLayer();
  // Hiding before anything was shown must not create the layer.
  showAD(false);
  EXPECT_EQ(node<lq::FriendGameAdLayer>(), nullptr);
  for (const int game : {-1, 9}) {
    offer(game, false);
    showAD(true);
    // Longer than an icon takes to appear in the tests above, so a late one would be caught too.
    wait(2);
    EXPECT_FALSE(sees(kAnyIcon)) << game;
    showAD(false);
  }
}

}  // namespace
}  // namespace sweetshop
