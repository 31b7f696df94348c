/*
 * Records what scenes live through while the stage pushes, pops and replaces them, and compares
 * the order of events. Stage edits take effect on a later step and not at the call, so several
 * edits in a row become a single switch from the scene shown to the one finally on top. The last
 * test looks at pixels halfway through each transition instead.
 */
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;

// Writes each event to a log that it holds by reference, its own destruction included, so the log
// must outlive the scene.
class TalkativeScene : public Scene {
 public:
  TalkativeScene(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {
    setKeysEnabled(true);
    setTouchEnabled(true);
  }
  ~TalkativeScene() override { say("gone"); }

  void onBackKey() override { say("key"); }
  void onTouchesBegan(Touches /*touches*/) override { say("touch"); }

 private:
  void onEnter() override { say("enter"); }
  void onEnterFinished() override { say("settled"); }
  void onExit() override { say("exit"); }
  void say(const std::string& what) { log_.push_back(name_ + " " + what); }

  std::string name_;
  std::vector<std::string>& log_;
};

// At namespace scope, so a scene that dies after the fixture's own members are destroyed still has
// a log to write to.
std::vector<std::string> diary;

class StageTest : public GameTest {
 protected:
  void SetUp() override {
    plainLayer();
    stage().replace(scene("a"));
    step();
    diary.clear();
  }

  static Scene* scene(const std::string& name) { return make<TalkativeScene>(name, diary); }

  // Empties the diary as it reads it, so each expectation covers only the events since the last
  // one.
  std::vector<std::string> happenedIn(float seconds) {
    wait(seconds);
    return std::exchange(diary, {});
  }

  static Scene* colored(Color color) { return Scene::with(ColorLayer::create(color)); }
};

TEST_F(StageTest, ATransitionRunsInOrderAndLetsNoInputThrough) {
  stage().replace(scene("b"), slideInFromRight(0.5F));
  EXPECT_THAT(diary, ElementsAre());
  // Sent while the switch is still pending. Neither scene may hear these two, now or once the
  // transition is over.
  tap({10, 10});
  press(Key::kBack);
  EXPECT_THAT(happenedIn(0.2F), ElementsAre("b enter"));
  EXPECT_THAT(happenedIn(0.4F), ElementsAre("a exit", "b settled", "a gone"));

  tap({10, 10});
  press(Key::kBack);
  EXPECT_THAT(diary, ElementsAre("b touch", "b key"));
}

TEST_F(StageTest, SeveralEditsSwitchOnceAndSkipTheSceneBetween) {
  stage().push(scene("b"));
  EXPECT_THAT(happenedIn(0.1F), ElementsAre("a exit", "b enter", "b settled"));

  // The scene "a" is on top only between these two calls, so it neither enters nor exits.
  stage().pop();
  stage().push(scene("c"));
  EXPECT_THAT(happenedIn(0.1F), ElementsAre("b exit", "c enter", "c settled", "b gone"));

  stage().pop();
  // The pop has brought "a" back to the top, so it is "a" that gets replaced. It dies without
  // being shown, while "c" is the scene that fades out.
  stage().replace(scene("d"), crossFade(0.2F));
  EXPECT_THAT(happenedIn(0.5F), ElementsAre("d enter", "a gone", "c exit", "d settled", "c gone"));

  // Only "d" is left, and the last scene cannot be popped: it stays and still takes touches.
  stage().pop();
  EXPECT_THAT(happenedIn(0.1F), ElementsAre());
  tap({10, 10});
  EXPECT_THAT(diary, ElementsAre("d touch"));
  diary.clear();

  stage().push(scene("e"));
  stage().push(scene("f"));
  EXPECT_THAT(happenedIn(0.1F), ElementsAre("d exit", "f enter", "f settled"));
  stage().pop();
  stage().pop();
  EXPECT_THAT(happenedIn(0.1F), ElementsAre("f exit", "d enter", "d settled", "e gone", "f gone"));
}

TEST_F(StageTest, ACoveredSceneKeepsItsActionsAndTimersWaiting) {
  Node* node = place(stage().runningScene(), Node::create());
  int ticks = 0;
  node->run(moveTo(1, {60, 0}));
  node->schedule("tick", 0.25F, [&] { ++ticks; });
  wait(0.5F);

  // The pause has to begin before the covered scene takes another step, as one more sixtieth of a
  // second would move the node from 30 to 31.
  stage().push(Scene::create());
  wait(5);
  EXPECT_FLOAT_EQ(node->x(), 30);
  EXPECT_EQ(ticks, 2);

  stage().pop();
  wait(0.5F);
  EXPECT_EQ(node->x(), 60);
  EXPECT_EQ(ticks, 4);
}

TEST_F(StageTest, TransitionsShowBothScenes) {
  constexpr Color kRed{255, 0, 0};
  constexpr Color kBlue{0, 0, 255};
  const struct {
    Transition transition;
    Color upperLeft;
    Color lowerRight;
  } halfway[] = {
      {slideInFromRight(1), kRed, kBlue},  {slideInFromLeft(1), kBlue, kRed},
      {moveInFromBottom(1), kRed, kBlue},  {crossFade(1), {128, 0, 127}, {128, 0, 127}},
      {fadeTransition(1), kBlack, kBlack},
  };
  for (const auto& expected : halfway) {
    SCOPED_TRACE(static_cast<int>(expected.transition.kind));
    show(colored(kRed));
    stage().replace(colored(kBlue), expected.transition);
    // Starts the transition, so that the half second that follows is measured from its beginning.
    step();
    wait(0.5F);
    EXPECT_THAT(pixel({5, 475}), isColor(expected.upperLeft));
    EXPECT_THAT(pixel({315, 5}), isColor(expected.lowerRight));
    wait(0.5F);
    EXPECT_THAT(pixel({5, 475}), isColor(kBlue));
  }
}

}  // namespace
}  // namespace sweetshop
