/*
 * Lets Java run the whole game on an offscreen window and checks the outcome from C++. A test
 * launches the game through the Java class Script, then has it render frames, send input, pause or
 * shut down. The effects are read from the engine's own state, from the calls Java recorded and
 * from a probe screen that writes down its input.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "bridge/PXAD.h"
#include "bridge/jni/JavaPart.h"
#include "drive/Screens.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/storage/Files.h"
#include "game/state/CoinService.h"
#include "kit/KrIAPScene.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A screen that notes all the input it gets.
class Probe : public KrIAPScene {
 public:
  Probe() {
    setTouchMode(TouchMode::kSwallow);
    setTouchEnabled(true);
    setTiltEnabled(true);
  }

  bool onTouchBegan(const Touch& touch) override {
    note("down", touch);
    return true;
  }
  void onTouchMoved(const Touch& touch) override { note("move", touch); }
  void onTouchEnded(const Touch& touch) override { note("up", touch); }
  void onTouchCancelled(const Touch& /*touch*/) override { input.emplace_back("cancel"); }
  void onBackKey() override { input.emplace_back("back"); }
  void onMenuKey() override { input.emplace_back("menu"); }
  // %g drops trailing zeros, so -1.0 is noted as "-1".
  void onTilt(Acceleration at) override { input.push_back(format("tilt %g %g %g", at.x, at.y, at.z)); }

  std::vector<std::string> input;

 private:
  void note(const char* phase, const Touch& touch) {
    input.push_back(format("%s %d at %.0f %.0f", phase, touch.id, touch.location.x, touch.location.y));
  }
};

// The Java part runs the whole game. The test lends it only the GL surface that a phone would give it.
class JniGameTest : public testing::Test {
 protected:
  // SDL's dummy driver needs no sound device. The variable is set after the members are built but
  // before a test launches the game.
  JniGameTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  // Runs while the window and the Java part still exist. One test has already shut down by then,
  // so Script must bear a second shutDown.
  ~JniGameTest() override { java.run("Script", "shutDown"); }

  void launch(const std::string& assets = SWEETSHOP_ASSETS_DIR) {
    ASSERT_TRUE(window) << Window::lastError();
    java.run("Script", "launch", "(Ljava/lang/String;Ljava/lang/String;)V", java.text(assets), java.text(saved.path()));
  }

  void render(int frames) { java.run("Script", "render", "(I)V", frames); }

  Probe* showProbe() {
    Scene* scene = Scene::create();
    auto* probe = make<Probe>();
    scene->addChild(probe);
    stage().reset(scene);
    render(1);
    return probe;
  }

  // Members are destroyed from the last to the first: the Java part, then the window, then the
  // folder that holds the saved game.
  TempFolder saved;
  std::unique_ptr<Window> window = Window::openOffscreen({640, 1136});
  JavaPart java;
};

TEST_F(JniGameTest, JavaLaunchesTheGameHearsItsCallsAndPaysForAVideo) {
  launch();
  render(20);
  EXPECT_THAT(java.takeCalls(), testing::IsSupersetOf({"getAppVersion()S", "didAddToScreen()Z"}));
  // The size is in points: the window of 640 by 1136 pixels counts as half that each way.
  EXPECT_EQ(windowSize(), (Size{320, 568}));
  EXPECT_EQ(PXAD::getAdHeight(), 50);

  ASSERT_EQ(drive::runningScreen(), "StartScene");
  const int before = coinService().getRemainCoins();
  java.run("PXJni", "videoDismiss", "(I)V", 1);
  EXPECT_EQ(coinService().getRemainCoins(), before + 50);
  render(40);
  EXPECT_EQ(drive::look(ofClass("lq::LQWarningPopLayer")).size(), 1U);
  showMessageBox("text", "title");
  EXPECT_THAT(java.takeCalls(), Contains("showMessageBox(SS)V [text, title]"));

  java.run("Script", "shutDown");
  // Opened afresh from the folder after the shutdown, so the coins must have been saved and not
  // just held in memory.
  settings().open(saved.path());
  EXPECT_EQ(settings().getInt("RemainCoins"), before + 50);
  EXPECT_THAT(files().takeMissing(), testing::IsEmpty());
}

TEST_F(JniGameTest, TouchesKeysAndTiltArriveInPoints) {
  launch();
  const Probe* probe = showProbe();
  // Throws away the calls made during the launch, so that the last check sees just those of the
  // input script.
  java.takeCalls();
  java.run("Script", "useEveryInput");
  EXPECT_THAT(probe->input, ElementsAre("down 3 at 50 500", "move 3 at 70 500", "up 3 at 60 500", "down 3 at 50 500",
                                        "cancel", "down 0 at 100 400", "back", "menu", "tilt -0.5 0.25 -1"));
  EXPECT_THAT(java.takeCalls(), ElementsAre("useEveryInput()V [24]"));
}

TEST_F(JniGameTest, APauseStopsTimeAndANewSurfaceShowsTheSamePicture) {
  launch();
  place(showProbe(), "icon.png", {.at = kCentre});
  Image before = runtime().capture();
  int announced = 0;
  notifications().observe(this, "event_come_to_foreground", [&](const std::any&) { ++announced; });

  java.run("Script", "pause");
  const double pausedAt = gameClock();
  // Frames drawn during the pause must not move the clock. Six are rendered in all, but just the
  // three after the resume count below.
  render(3);
  // The new context has none of the old one's textures, so the picture can match only if they are
  // loaded again.
  ASSERT_TRUE(window->recreateContext());
  java.run("Script", "createSurface");
  java.run("Script", "resume");
  render(3);

  EXPECT_NEAR(gameClock() - pausedAt, 3 * kStepSeconds, 1e-6);
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(std::ranges::equal(runtime().capture().pixels(), before.pixels()));
  // Guards the comparison above: two pictures of one plain colour would be equal without showing
  // anything.
  EXPECT_NE(std::ranges::count(before.pixels(), before.pixels().front()), std::ssize(before.pixels()));
}

TEST_F(JniGameTest, AGameThatCannotStartTellsJavaWhyAndIgnoresWhatFollows) {
  launch(saved / "no assets");
  EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr("no assets/ is incomplete")));
  java.run("Script", "createSurface");
  EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr("createSurface")));
  for (const char* step : {"useEveryInput", "pause", "resume"}) java.run("Script", step);
  // The clock still at zero shows that no step of the game ran.
  EXPECT_EQ(gameClock(), 0);
}

}  // namespace
}  // namespace sweetshop
