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

// Where a tap lands: what is seen on top takes it, and where nothing else that takes taps is seen, the control whose
// touch area holds it, so that a near miss counts.
class TapRuleTest : public GameTest {
 protected:
  static constexpr auto kPlus = "ui/jia1.png";  // A round drawn in a larger clear square.
  static constexpr auto kOpaque = "uiall/uiall_bj_3.jpg";

  void SetUp() override { layer_ = plainLayer(); }

  Button* button(std::string_view picture, Vec2 at, int* taps, int z = 0, std::optional<Size> size = {}) {
    return place(layer_, Button::create({.normal = picture, .size = size, .onTap = [taps] { ++*taps; }}),
                 {.points = at, .z = z});
  }

  // An opaque picture over that box of its parent.
  static Sprite* patch(Node* parent, const Rect& box) {
    Sprite* sprite = place(parent, kOpaque, {.points = box.origin(), .anchor = kBottomLeft});
    sprite->setScale(box.width / sprite->width(), box.height / sprite->height());
    return sprite;
  }

  Node* layer_ = nullptr;
};

TEST_F(TapRuleTest, ANearMissReachesAButtonWhereNothingElseIsSeenAndGivesWayToOneThatIs) {
  int plus = 0;
  int under = 0;
  // Drawn under the plus, but served after it, since it was added before.
  Button* below = button(kOpaque, {-100, 180}, &under, 0, Size{30, 30});
  const Button* round = button(kPlus, {100, 200}, &plus, 1);
  const Vec2 corner = round->worldBox().origin() + Vec2{1.5F, 1.5F};
  tap(corner);
  EXPECT_EQ(plus, 1) << "a tap in the clear corner of its picture, with nothing beside it";

  below->setPosition({80, 180});
  tap(corner);
  tap(round->worldBox().centre());
  EXPECT_EQ(plus, 2);
  EXPECT_EQ(under, 1) << "seen through the clear corner";

  below->setEnabled(false);
  tap(corner);
  EXPECT_EQ(plus, 3) << "a disabled button takes nothing from it";
  below->setEnabled(true);

  // A shade over the whole window hides what is under it.
  place(layer_, ColorLayer::create(kBlack, 100), {.z = 5});
  tap(corner);
  EXPECT_EQ(plus, 4);
  EXPECT_EQ(under, 1);
}

TEST_F(TapRuleTest, WhatAViewThatScrollsShowsIsSeenButNotItsPlainBackground) {
  int plus = 0;
  ScrollView* wall = place(layer_, ScrollView::create({200, 200}, ScrollDirection::kVertical), {.points = {20, 20}});
  wall->setContentSize({200, 400});
  patch(wall, {0, 0, 200, 400});
  const Button* round = button(kPlus, {60, 200}, &plus, 1);
  const Vec2 corner = round->worldBox().origin() + Vec2{1.5F, 1.5F};
  tap(corner);
  EXPECT_EQ(plus, 1) << "the wall's background";

  patch(wall, {10, 150, 30, 30});
  tap(corner);
  EXPECT_EQ(plus, 1) << "a medal on the wall";
}

TEST_F(TapRuleTest, AClearButtonLaidInAPictureStandsForWhatThePictureShows) {
  int board = 0;
  int plus = 0;
  Sprite* clipboard = place(layer_, Sprite::create(), {.points = {100, 100}, .anchor = kBottomLeft});
  clipboard->setSize({100, 100});
  patch(clipboard, {0, 0, 100, 100});
  place(clipboard, Button::create({.normal = "invisable.png", .size = clipboard->size(), .onTap = [&] { ++board; }}),
        {.at = kCentre, .z = 1});
  const Button* round = button(kPlus, {200, 200}, &plus, 1);
  tap(round->worldBox().origin() + Vec2{1.5F, 1.5F});
  EXPECT_EQ(board, 1);
  EXPECT_EQ(plus, 0);
  tap(round->worldBox().at(kTopRight) - Vec2{1.5F, 1.5F});
  EXPECT_EQ(plus, 1) << "beyond the board";
}

TEST_F(TapRuleTest, ALayerOverTheWholeWindowTakesNothingFromAButtonByItsOwnPictures) {
  int plus = 0;
  Layer* cover = place(layer_, Layer::create());
  cover->setTouchMode(TouchMode::kSwallow);
  cover->setTouchPriority(2);
  cover->setTouchEnabled(true);
  patch(cover, Rect::of(windowSize()));
  const Button* round = button(kPlus, {160, 160}, &plus, 1);
  tap(round->worldBox().origin() + Vec2{1.5F, 1.5F});
  EXPECT_EQ(plus, 1);
}

// What is drawn into a render texture is read back, once it has changed, to tell where it is opaque.
TEST_F(TapRuleTest, WhatIsDrawnIntoARenderTextureIsSeenWhereItIsOpaque) {
  int canvas = 0;
  int plus = 0;
  Button* board =
      place(layer_, Button::create({.normal = "invisable.png", .size = Size{100, 100}, .onTap = [&] { ++canvas; }}),
            {.points = {150, 150}});
  RenderTexture* picture = place(board, RenderTexture::create({100, 100}), {.at = kCentre});
  const Button* round = button(kPlus, {150, 200}, &plus, 1);
  const Vec2 lowerLeft = round->worldBox().origin() + Vec2{1.5F, 1.5F};
  const Vec2 lowerRight = round->worldBox().origin() + Vec2{round->width() - 1.5F, 1.5F};
  tap(lowerLeft);
  EXPECT_EQ(plus, 1) << "nothing is drawn in it yet";

  Sprite* paint = patch(layer_, {0, 0, 50, 100});
  paint->removeFromParent();
  picture->stamp(paint);
  tap(lowerLeft);
  EXPECT_EQ(canvas, 1);
  tap(lowerRight);
  EXPECT_EQ(plus, 2) << "its clear half";
}

// Where touch areas overlap on a plain background, the tap is for the one drawn nearer the finger, whichever is served
// first: of two buttons, or of two items of one menu. The plus is drawn from 9 points left of its middle to 16.5
// right of it, in a picture 40 points wide; its neighbour's area overlaps its own by 4 points.
TEST_F(TapRuleTest, WhereTouchAreasOverlapOnAPlainBackgroundTheNearerDrawingTakesIt) {
  constexpr Vec2 kMiddle{160, 200};
  struct Case {
    float neighbour;  // Of the plus's middle, across.
    float tap;
    bool toNeighbour;
  };
  for (const auto& [neighbour, at, toNeighbour] : {Case{36, 18.5F, false}, Case{-36, -17, true}}) {
    int plus = 0;
    int next = 0;
    button(kPlus, kMiddle, &plus, 1);
    button(kPlus, kMiddle + Vec2{neighbour, 0}, &next, 1);  // Served first, as the later.
    tap(kMiddle + Vec2{at, 0});
    EXPECT_EQ(plus, toNeighbour ? 0 : 1) << neighbour;
    EXPECT_EQ(next, toNeighbour ? 1 : 0) << neighbour;
    layer_->removeAllChildren();
  }

  std::vector<int> tapped;
  std::vector<MenuItem*> items;
  for (const float across : {0.F, -36.F}) {
    MenuItem* item =
        MenuItem::create({.normal = kPlus, .onTap = [&tapped, across] { tapped.push_back(static_cast<int>(across)); }});
    item->setPosition({across, 0});
    items.push_back(item);
  }
  place(layer_, Menu::create(items), {.points = kMiddle});
  tap(kMiddle + Vec2{-17, 0});
  EXPECT_THAT(tapped, ElementsAre(-36)) << "the menu's later item";
}

// A control that beats, shrinks or moves keeps a finger that went down on it, wherever its area lay then.
TEST_F(TapRuleTest, AFingerStaysOnAButtonWhereItsAreaLayWhenTheFingerWentDown) {
  int taps = 0;
  Button* round = button(kPlus, {160, 160}, &taps, 1);
  for (const auto& [release, tapped] : {std::pair{Vec2{160 + 22, 160}, 1}, {Vec2{160 + 27, 160}, 0}}) {
    round->setScale(1.2F);
    down(release);
    round->setScale(1);
    up(release);
    EXPECT_EQ(taps, tapped) << release.x;
    taps = 0;
  }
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
