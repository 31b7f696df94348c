/*
 * Checks the frame shared by the cooking steps: skipping, going back, moving on, and the sounds
 * that belong to a step. A test opens a step, works it through the drive helpers, leaves by one
 * way and then looks at the screen reached, the recorded skips, the coins and the sounds. Leaving
 * takes time, so screenAfterLeaving waits 1.2 seconds before it reads the screen, and many tests
 * are about what may still happen in that gap.
 */
#include "drive/Cooking.h"
#include "game/screens/TitleBarLayer.h"
#include "game/state/CoinService.h"
#include "game/state/GameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr auto kPouring = "ChocolatePourChocolateMixtureScene";
constexpr auto kBaking = "ChocolateBakeChocolateMixtureScene";
constexpr auto kMelting = "ChocolateSelectTasteToBoilScene";
constexpr auto kGlazing = "ChocolatePourChocolateJamOnCake";

constexpr auto kBack = "ui/ui_front_1.png";
constexpr auto kNext = "ui/ui_next_1.png";
constexpr auto kSkip = "ui/ui_skip_1.png";
constexpr auto kOk = "ui/ui_ok_1.png";

class StepSceneTest : public GameTest {
 protected:
  void skip() {
    tap(kSkip);
    tap(kOk);
  }
  std::string screenAfterLeaving() {
    wait(1.2F);
    return screen();
  }
  std::vector<std::string> screenViews() {
    std::vector<std::string> names;
    // The first argument of each call is the name of the screen that was shown.
    for (const Value::Array& call : calls("startGAIScreenForApp")) names.push_back(call.at(0).asString());
    return names;
  }
  static int loopCount() { return audio().loopingEffectCount(); }
};

TEST_F(StepSceneTest, SkippingIsFreeAndRecordsTheStepOnce) {
  settings().setInt("RemainCoins", 30);
  open(kBaking);
  EXPECT_FALSE(sees(kNext));
  skip();
  EXPECT_EQ(screenAfterLeaving(), kMelting);
  tap(kBack);
  EXPECT_EQ(screenAfterLeaving(), kBaking);
  skip();
  // The same step is skipped twice, with a way back in between, and the 30 coins must be untouched
  // after both.
  EXPECT_THAT(order().skippedSteps, ElementsAre(Pair(2, true)));
  EXPECT_EQ(coinService().getRemainCoins(), 30);
}

TEST_F(StepSceneTest, ADoneStepCannotBeSkippedAndItsFirstWayOutWins) {
  open(kBaking);
  // Taken while the skip button is still in view, because the taps come after the step is done.
  const Vec2 skipButton = waitFor(kSkip).centre();
  drive::turnDial(*this);
  wait(4);
  // Drops what opening and playing the step logged, so the counts below cover only the way out.
  forgetEvents();

  // The first tap here moves on. The second tap, the back key and the back button all come while
  // the screen is changing and must do nothing.
  tap(skipButton);
  tap(skipButton);
  press(Key::kBack);
  tap(kBack);
  EXPECT_EQ(screen(), kBaking);
  wait(3);
  EXPECT_THAT(screenViews(), ElementsAre(kMelting));
  EXPECT_EQ(heard("sound/sub_button.mp3"), 1);
  EXPECT_THAT(order().skippedSteps, IsEmpty());
}

TEST_F(StepSceneTest, ASkipConfirmedOnlyAfterTheStepFinishedRecordsNothing) {
  open(kPouring);
  drive::pourByTap(*this);
  tap(kSkip);
  // The question is already open when the pouring ends. Agreeing now moves on as usual, but a
  // finished step must not be noted as skipped.
  wait(5);
  ASSERT_TRUE(drive::stepIsDone(*this)());
  tap(kOk);
  EXPECT_EQ(screenAfterLeaving(), kBaking);
  EXPECT_THAT(order().skippedSteps, IsEmpty());
}

TEST_F(StepSceneTest, LeavingSilencesTheStepAtOnce) {
  open(kPouring);
  drive::pourByTilt(*this);
  EXPECT_EQ(loopCount(), 1);
  press(Key::kBack);
  // Checked before any waiting: the loop has to stop with the key press, not when the next screen
  // arrives.
  EXPECT_EQ(loopCount(), 0);
  EXPECT_EQ(screenAfterLeaving(), "ChocolateMakeMixtureScene");
}

TEST_F(StepSceneTest, ABellThatFallsDueWhileTheStepIsLeftNeverRings) {
  open(kBaking);
  drive::turnDial(*this);
  // Leaves shortly before the bell is due, so that its moment falls within the change of screen.
  wait(1.9F);
  press(Key::kBack);
  EXPECT_EQ(screenAfterLeaving(), kPouring);
  EXPECT_EQ(heard("sound/oven_end.mp3"), 0);
}

TEST_F(StepSceneTest, ALoopThatFallsDueAfterASkipNeverStarts) {
  open(kMelting);
  drive::turnDial(*this);
  tap(kSkip);
  wait(2.5F);
  tap(kOk);
  // Guards the premise: had the loop begun before the skip was confirmed, the checks below would
  // prove nothing.
  ASSERT_EQ(heard("sound/fry.mp3"), 0);
  EXPECT_EQ(screenAfterLeaving(), kGlazing);
  EXPECT_EQ(heard("sound/fry.mp3"), 0);
  EXPECT_EQ(loopCount(), 0);
}

TEST_F(StepSceneTest, ALoopRestsWhileAnotherScreenCoversTheStep) {
  open(kMelting);
  drive::turnDial(*this);
  wait(3.5F);
  stage().push(Scene::create());
  wait(0.1F);
  EXPECT_EQ(loopCount(), 0);
  stage().pop();
  wait(0.1F);
  EXPECT_EQ(loopCount(), 1);
}

TEST_F(StepSceneTest, TheCoinBagPaysForItsVideo) {
  settings().setInt("RemainCoins", 0);
  video(1);
  open(kBaking);
  tap("ui/ui_jbt_1.png");
  tapUntil(kOk, [] { return coinService().getRemainCoins() == 100; });
  EXPECT_EQ(screen(), kBaking);
}

TEST_F(StepSceneTest, TheHiddenPaidSkipCostsTwoCoinsOrOffersMore) {
  settings().setInt("RemainCoins", 1);
  open(kBaking);
  Button* paidSkip = node<TitleBarLayer>()->getNextButton();
  EXPECT_FALSE(paidSkip->isVisible());

  // The button is hidden, so the event is sent to it directly instead of by a tap.
  paidSkip->send(ControlEvent::kDown);
  waitFor(text("You Need 2 Coins"));
  tap("ui/ui_getmore_1.png");
  EXPECT_EQ(screenAfterLeaving(), "BuyCoinsScene");
  EXPECT_THAT(order().skippedSteps, IsEmpty());

  stage().pop();
  settle();
  // One coin more makes two, the exact price, so the skip goes through and leaves 0.
  coinService().addCoins(1);
  paidSkip->send(ControlEvent::kDown);
  EXPECT_EQ(screenAfterLeaving(), kMelting);
  EXPECT_EQ(coinService().getRemainCoins(), 0);
  EXPECT_THAT(order().skippedSteps, ElementsAre(Pair(2, true)));
}

class StepInEveryWindow : public StepSceneTest, public testing::WithParamInterface<PixelSize> {};

// The games button, grown, stands close under the skip button.
TEST_P(StepInEveryWindow, AtTheTopOfTheGamesButtonsBeatTheSkipButtonsFootStillAsks) {
  launch({.size = GetParam()});
  for (const char* step : {"ChocolateMakeMixtureScene", "CookieRollFlourScene"}) {
    open(step);
    wait(3);
    waitUntilGrown("store/ui_game_1.png", 1.18F);
    // If the games button took this tap, the question with kOk would not open.
    tap(Vec2{288, windowSize().height - 44});
    wait(1);
    EXPECT_TRUE(sees(kOk)) << step;
    EXPECT_EQ(screen(), step);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StepInEveryWindow, testing::ValuesIn(kWindowShapes),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace sweetshop
