/*
 * Plays the start screen as a user would, with taps, keys and simulated seconds, and checks what
 * is seen, heard or asked of the host. Tests that need a flag or a window size of their own call
 * launch(), set the flag, and then open the screen, since the flag has to be there when the screen
 * is built. The waits are part of the checks: buttons pop in one after another and then beat, so a
 * changed delay in the screen shifts what a test sees.
 */
#include <map>

#include "app/AppConfig.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using StartSceneTest = GameTest;

constexpr auto kStarts = "PROJ_INIT_ON_START_NUM";
constexpr auto kShortcutButton = "ui/ui_jkb_1.png";
constexpr auto kShortcutPrompt = "ui/ui_tkt.png";

TEST_F(StartSceneTest, TheMusicStaysOffAcrossScreensUntilItIsSwitchedOn) {
  wait(3);
  EXPECT_TRUE(audio().isMusicPlaying());
  // The button's image tells the state: ui_volume_1 stands there while music plays and ui_volume_3
  // while it is off.
  tap("ui/ui_volume_1.png");
  EXPECT_FALSE(audio().isMusicPlaying());

  EXPECT_EQ(play(), "MapScene");
  tap("ui/ui_front_1.png");
  wait(3.5F);
  EXPECT_EQ(screen(), "StartScene");
  EXPECT_FALSE(audio().isMusicPlaying());
  tap("ui/ui_volume_3.png");
  EXPECT_TRUE(audio().isMusicPlaying());
  EXPECT_TRUE(sees("ui/ui_volume_1.png"));
}

// Its beat starts with the screen, hidden by the pop-in, so it beats once more as soon as the pop-in ends.
TEST_F(StartSceneTest, MoreGamesPopsInInItsTurnAndBeatsRightAfter) {
  launch();
  AppConfig::getInstance()->setIsMoreGame(true);
  open("StartScene");
  // At zero width the button counts as out of sight, so the search has to include such nodes.
  const auto width = [&] { return waitFor(picture("ui_moregames.png").evenOutOfSight()).box.width; };
  wait(1.95F);
  EXPECT_EQ(width(), 0);
  // That is 2.6 seconds after opening, in the middle of the beat; half a second later the button
  // is back at rest.
  wait(0.65F);
  const float beating = width();
  wait(0.5F);
  EXPECT_GT(beating, 1.1F * width());
}

TEST_F(StartSceneTest, TheBackKeyAndThePortalAskTheHostAndStay) {
  wait(3);
  press(Key::kBack);
  tap("ui/ui_play1.png");
  wait(1);
  EXPECT_EQ(calls("showExitConfirmDlg").size(), 1U);
  EXPECT_EQ(calls("open3058wUrl").size(), 1U);
  EXPECT_EQ(screen(), "StartScene");
}

TEST_F(StartSceneTest, TheShortcutButtonGoesWithTheShortcutAndComesBackWithoutIt) {
  wait(3);
  tap(kShortcutButton);
  tap("ui/ui_btn_1.png");
  wait(1);
  EXPECT_EQ(calls("addToScreen").size(), 1U);
  EXPECT_FALSE(sees(kShortcutButton));

  // The host now denies the shortcut, and the button is back after a stay in the background and a
  // second in front.
  harness.host().answer("didAddToScreen", false);
  harness.enterBackground();
  wait(31);
  harness.enterForeground();
  wait(1);
  EXPECT_TRUE(sees(kShortcutButton));
}

TEST_F(StartSceneTest, TheThirdLaunchOffersTheShortcut) {
  wait(2);
  EXPECT_FALSE(sees(kShortcutPrompt));

  for (const int start : {2, 3, 4}) {
    // Answers come back in the order of the commands, so index 1 is the start count and index 2
    // the node list. The launch before the loop was the first, hence 2, 3 and 4.
    const std::vector<Value> answers = restart({"wait 2", std::string("get ") + kStarts, "nodes"});
    EXPECT_EQ(answers.at(1)["value"], Value(start));
    int prompts = 0;
    for (const Value& each : answers.at(2)["nodes"].items()) prompts += each["image"] == Value(kShortcutPrompt);
    EXPECT_EQ(prompts, start == 3 ? 1 : 0) << start;
  }
}

TEST_F(StartSceneTest, WithAShortcutThereIsNeitherButtonNorOffer) {
  // With two starts stored, the next launch is the third, the one that would otherwise bring the
  // offer.
  settings().setInt(kStarts, 2);
  harness.host().answer("didAddToScreen", true);
  wait(3);
  EXPECT_FALSE(sees(picture(kShortcutButton) | kShortcutPrompt));
}

// At a tablet's shape the shortcut button stands close above the games button, which beats up to its foot.
TEST_F(StartSceneTest, AtTheTopOfTheGamesButtonsBeatTheShortcutButtonsFootStillOffersTheShortcut) {
  launch({.size = {768, 1024}});
  open("StartScene");
  wait(3);
  waitUntilGrown("store/ui_game_1.png", 1.18F);
  // The point belongs to this window size and layout; moving either button means choosing it
  // again.
  tap(Vec2{92, 68});
  wait(1);
  EXPECT_TRUE(sees(kShortcutPrompt));
  EXPECT_EQ(screen(), "StartScene");
}

class StartInEveryWindow : public StartSceneTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(StartInEveryWindow, TheBeatingButtonsStayInsideTheWindowAtTheirLargest) {
  launch({.size = GetParam()});
  AppConfig::getInstance()->setIsMoreGame(true);
  open("StartScene");
  const Size window = windowSize();
  const auto inside = [&](const Rect& box) {
    constexpr float kRounding = 0.01F;
    return box.x > -kRounding && box.y > -kRounding && box.right() < window.width + kRounding &&
           box.top() < window.height + kRounding;
  };
  std::map<std::string, float> largest;
  // They pop in, then each beats twice.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    for (const std::string button : {"store/ui_game_1.png", "ui_moregames.png"}) {
      const Seen seen = waitFor(picture(button).evenOutOfSight());
      // The drawn width over the image's own width is the scale: 120 drawn from 100 gives 1.2.
      largest[button] = std::max(largest[button], seen.box.width / seen.size.width);
      const Rect drawn = inkedBox(seen);
      ASSERT_TRUE(inside(drawn)) << button << " at " << testing::PrintToString(drawn);
    }
    wait(1.0F / 60);
  }
  // Reaching 1.2 shows that the frames above caught the peak of the beat, so the window check
  // covered the largest size too.
  for (const auto& [button, scale] : largest) EXPECT_NEAR(scale, 1.2F, 0.01F) << button;
}

INSTANTIATE_TEST_SUITE_P(Shapes, StartInEveryWindow, testing::ValuesIn(kWindowShapes),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace sweetshop
