#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;

std::vector<std::string> diary;

class Listener : public Node {
 public:
  Listener(std::string name, int priority, TouchMode mode) : name_(std::move(name)) {
    setTouchPriority(priority);
    setTouchMode(mode);
    setTouchEnabled(true);
  }

  bool onTouchBegan(const Touch& /*touch*/) override {
    say("down");
    if (whenPressed) whenPressed();
    return true;
  }
  void onTouchMoved(const Touch& touch) override { say(format("by %g", touch.delta().x)); }
  void onTouchEnded(const Touch& /*touch*/) override { say("up"); }
  void onTouchCancelled(const Touch& /*touch*/) override { say("cancelled"); }
  void onTouchLost() override { say("lost"); }
  void onTouchesBegan(Touches touches) override { say(format("%zu down", touches.size())); }
  void onTilt(Acceleration /*reading*/) override { say("tilt"); }

  Callback whenPressed;

 private:
  void say(const std::string& what) { diary.push_back(name_ + " " + what); }

  std::string name_;
};

class TouchDispatcherTest : public GameTest {
 protected:
  void SetUp() override { layer_ = plainLayer(); }

  Listener* listen(const std::string& name, int priority = 0, TouchMode mode = TouchMode::kShare, int z = 0) {
    return place(layer_, make<Listener>(name, priority, mode), {.z = z});
  }

  std::vector<std::string> heardInPress() {
    diary.clear();
    down({10, 10});
    std::vector<std::string> heardAtDown = diary;
    up();
    return heardAtDown;
  }

  Node* layer_ = nullptr;
};

TEST_F(TouchDispatcherTest, ServesLowPrioritiesFirstThenTheLatestRegistered) {
  Listener* front = listen("front", 0, TouchMode::kShare, 5);
  listen("back");
  listen("all", -5, TouchMode::kAllAtOnce);
  listen("early", -1);
  EXPECT_THAT(heardInPress(), ElementsAre("early down", "back down", "front down", "all 1 down"));

  // Uncovering registers anew, in depth order.
  stage().push(Scene::create());
  step();
  stage().pop();
  step();
  EXPECT_THAT(heardInPress(), ElementsAre("early down", "front down", "back down", "all 1 down"));

  front->setTouchMode(TouchMode::kSwallow);
  EXPECT_THAT(heardInPress(), ElementsAre("early down", "front down"));
}

TEST_F(TouchDispatcherTest, AHandlerAddedDuringATouchMissesItAndOneRemovedGetsNoMore) {
  Listener* victim = listen("victim", 1);
  Listener* first = listen("first");
  first->whenPressed = [&] {
    victim->removeFromParent();
    listen("late", 2);
  };
  tap({10, 10});
  EXPECT_THAT(diary, ElementsAre("first down", "first up"));
}

TEST_F(TouchDispatcherTest, ANodeThatChangesParentInItsOwnTouchDownKeepsTheTouch) {
  Node* elsewhere = place(layer_, Node::create());
  Listener* tool = listen("tool");
  tool->whenPressed = [&] { elsewhere->addChild(tool); };
  tap({10, 10});
  EXPECT_THAT(diary, ElementsAre("tool down", "tool up"));
}

TEST_F(TouchDispatcherTest, MovesOfOneStepBecomeOneAndComeOnlyWhilePressed) {
  listen("a");
  harness.touch(TouchPhase::kMoved, {5, 0});
  down({10, 10});
  for (const float x : {11.0F, 12.0F, 17.0F}) harness.touch(TouchPhase::kMoved, {x, 10});
  step();
  EXPECT_THAT(diary, ElementsAre("a down", "a by 7"));
}

TEST_F(TouchDispatcherTest, AHeldFingerIsNeverStranded) {
  listen("a");
  down({10, 10});
  harness.enterBackground();
  harness.enterForeground();
  step();
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a down", "a cancelled"));

  down({10, 10}, 1);
  layer_->setInputBlocked(true);
  up(1);
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a down", "a lost"));

  layer_->setInputBlocked(false);
  down({10, 10}, 2);
  stage().push(Scene::create());
  up(2);
  EXPECT_THAT(diary, ElementsAre("a down", "a lost"));
}

TEST_F(TouchDispatcherTest, TheAccelerometerHasOneReceiver) {
  Listener* first = listen("first");
  Listener* second = listen("second");
  first->setTiltEnabled(true);
  second->setTiltEnabled(true);
  tilt({-0.5, 0, 0});
  second->removeFromParent();
  step();
  EXPECT_THAT(diary, ElementsAre("second tilt"));
}

}  // namespace
}  // namespace sweetshop
