/*
 * Drives KrIAPScene inside the simulated game and checks three things: the coins a finished video
 * pays, the count of starts kept in settings, and the shortcut prompt that count brings up. The
 * tests reach the scene from outside, through the video callback, a posted event and trips to the
 * background. They read the result from the coin balance, the pictures on screen, the stored
 * setting and the calls the host received.
 */
#include "kit/KrIAPScene.h"

#include "bridge/JSBCommonFunctions.h"
#include "engine/core/Notifications.h"
#include "game/state/CoinService.h"
#include "kit/Events.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

constexpr auto kPrompt = "ui/ui_tkt.png";
constexpr auto kStarts = "PROJ_INIT_ON_START_NUM";

class KrIAPSceneTest : public GameTest {
 protected:
  KrIAPScene* showScreen() {
    launch();
    auto* screen = make<KrIAPScene>();
    show(Scene::with(screen));
    return screen;
  }

  // The clock moves while the game is in the background, so the whole jump counts as absence. The
  // return is reported twice on purpose: the counts expected below hold only if the second report
  // adds no start.
  void stayAway(double seconds) {
    harness.enterBackground();
    harness.moveClock(seconds);
    harness.enterForeground();
    harness.enterForeground();
    wait(1);
  }
};

TEST_F(KrIAPSceneTest, AVideoPaysByItsTypeAndTheDialogPaysNothingMore) {
  showScreen();
  // The dialog's picture is numbered by coins / 10, so 50 coins show ui_level_5.png and 10 show
  // ui_level_1.png. Type 7 pays nothing yet still opens a dialog, while 0 and -1 open none.
  const struct {
    int type;
    int coins;
    bool dialog;
  } cases[] = {{1, 50, true}, {2, 10, true}, {0, 0, false}, {-1, 0, false}, {7, 0, true}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.type);
    coinService().setCoins(0);
    JSBCommonFunctions::getInstance()->videoDismiss(expected.type);
    EXPECT_EQ(coinService().getRemainCoins(), expected.coins);
    wait(1);
    ASSERT_EQ(sees(ofClass("lq::LQWarningPopLayer")), expected.dialog);
    EXPECT_EQ(sees(format("*/ui_level_%d.png", expected.coins / 10)), expected.coins > 0);
    if (expected.dialog) tap("extensions/commonui/ui_ok_1.png");
    wait(1);
    EXPECT_EQ(coinService().getRemainCoins(), expected.coins);
  }
}

TEST_F(KrIAPSceneTest, ARewardNeverReachesADestroyedScreen) {
  showScreen();
  plainLayer();
  step();
  JSBCommonFunctions::getInstance()->videoDismiss(1);
  EXPECT_EQ(coinService().getRemainCoins(), 0);
}

TEST_F(KrIAPSceneTest, OnlyALongAbsenceCountsAsAStartAndEveryThirdOffersTheShortcut) {
  // A stored 1000 is followed by 1, not 1001. After that an absence of exactly 30 seconds adds
  // nothing and 31 adds one.
  settings().setInt(kStarts, 1000);
  showScreen();
  wait(1);
  EXPECT_EQ(settings().getInt(kStarts), 1);
  stayAway(30);
  EXPECT_EQ(settings().getInt(kStarts), 1);
  stayAway(31);
  EXPECT_EQ(settings().getInt(kStarts), 2);
  EXPECT_FALSE(sees(kPrompt));

  stayAway(31);
  EXPECT_EQ(count(kPrompt), 1);
  tap("ui/ui_btn_1.png");
  wait(1);
  EXPECT_EQ(calls("addToScreen").size(), 1U);
  EXPECT_FALSE(sees(kPrompt));
  EXPECT_EQ(storedAfterRestart(kStarts), Value(3));
}

TEST_F(KrIAPSceneTest, EveryThirdLaunchOffersTheShortcutOnTheStartScreen) {
  launch();
  wait(1);
  // The launch above was start 1, so the restarts are 2, 3 and 4, and only 3 may show the prompt.
  // The answers come in the order of the commands: index 1 is the stored count, index 2 the nodes.
  for (const int start : {2, 3, 4}) {
    const auto answers = restart({"wait 2", std::string("get ") + kStarts, "nodes"});
    EXPECT_EQ(answers.at(1)["value"], Value(start));
    const auto isPrompt = [](const Value& seen) { return seen["image"].asString() == kPrompt; };
    EXPECT_EQ(std::ranges::any_of(answers.at(2)["nodes"].items(), isPrompt), start == 3) << start;
  }
}

TEST_F(KrIAPSceneTest, LeavingCallsAPendingShortcutPromptOff) {
  showScreen();
  notifications().post(events::kOfferShortcut);
  // The scene is left while the prompt is still pending. A delay that outlived the exit would
  // bring it up during the two seconds after the return.
  wait(0.3F);
  stage().push(Scene::create());
  step();
  stage().pop();
  wait(2);
  EXPECT_FALSE(sees(kPrompt));
}

}  // namespace
}  // namespace sweetshop
