/*
 * Drives the draggable, pouring, shaking and turning sprites of the cooking kit with simulated
 * fingers and tilts, and checks where they end up and how often they report. The fixture stands a
 * sprite at kMiddle on a bare layer, and its delegate raises started or ended, so a test reads
 * those counters against the simulated time that has passed. State carries over within a test: a
 * later gesture starts from the position, angle and counts that the earlier one left.
 */
#include "cooking/kit/LQPourOutAccelerateSprite.h"
#include "cooking/kit/LQShakeAccelerateSprite.h"
#include "cooking/kit/LQTouchableSprite.h"
#include "cooking/kit/MicroWaveSwitchSptrite.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

constexpr auto kButter = "mudtorte/jl/cl_mf_2.png";  // 90 by 64.
constexpr auto kJug = "mudtorte/jl/cl_sh.png";
constexpr Vec2 kMiddle{160, 240};

class GestureSpritesTest : public GameTest {
 protected:
  template <class T>
  T* add(T* sprite) {
    return place(layer, sprite, {.points = kMiddle});
  }

  LQPourOutAccelerateSprite* addJug() {
    auto* jug = add(LQPourOutAccelerateSprite::spriteWithFileName(kJug));
    jug->setPourOutAngleRange(0, -90, 0);
    jug->setDelegate({.startPourOut = counting(started)});
    return jug;
  }

  void addDial(MicroWaveSwitchSptrite* dial) {
    add(dial)->setDelegate({.didStartRunning = counting(started), .didStopRunnin = counting(ended)});
  }
  // The circle helper takes a share of a full turn, so turnBy(-60) asks for -1/6 of one.
  void turnBy(float degrees) { circle(kMiddle, 100, degrees / 360); }
  float knobAngle() { return waitFor(ofClass("LQRotateSprite")).rotation; }

  // The callback keeps a reference to the counter, so pass one that outlives the sprite's
  // delegate, such as started or ended.
  static Callback counting(int& count) {
    return [&count] { ++count; };
  }

  Node* layer = plainLayer();
  int started = 0;
  int ended = 0;
};

TEST_F(GestureSpritesTest, ASmallDragSpriteIsGrabbedWithinAHundredPointsUnlessHidden) {
  auto* butter = add(LQTouchableSprite::spriteWithFileName(kButter));
  // The picture's own edge is 32 above its middle. A touch 52 above misses and one 48 above takes
  // hold, so the reach is wider than the picture and ends between the two.
  drag({160, 292}, {100, 292});
  EXPECT_EQ(butter->position(), kMiddle);

  drag({160, 288}, {100, 298});
  EXPECT_LT(distance(butter->position(), {100, 250}), 0.01F);

  // Hiding the parent has to be enough; the sprite's own visibility is not changed.
  layer->setVisible(false);
  drag({100, 250}, {200, 250});
  EXPECT_LT(distance(butter->position(), {100, 250}), 0.01F);
}

TEST_F(GestureSpritesTest, ADragSpriteFollowsOneFingerAndTakesACancelAsARelease) {
  auto* butter = add(LQTouchableSprite::spriteWithFileName(kButter));
  butter->setDelegate({.didStartMovingSprite = counting(started), .didEndMovingSprite = counting(ended)});
  down(kMiddle, 0);
  down({170, 240}, 1);
  move({20, 20}, 1);
  up(1);
  move({165, 240}, 0);
  EXPECT_EQ(butter->position(), (Vec2{165, 240}));
  EXPECT_EQ(ended, 0);

  cancel(0);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ended, 1);
}

TEST_F(GestureSpritesTest, ADragSpriteMayBeRemovedAsItIsTouched) {
  // Counted after the fixture has made its layer, so an equal count at the end means the removed
  // sprite was freed.
  const int nodes = Node::liveCount();
  auto* butter = add(LQTouchableSprite::spriteWithFileName(kButter));
  butter->setDelegate(
      {.didStartMovingSprite = [butter] { butter->removeFromParent(); }, .didEndMovingSprite = counting(ended)});
  drag(kMiddle, {20, 20});
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(GestureSpritesTest, AContainerFollowsOnlyAClearTiltToTheLeft) {
  auto* jug = addJug();
  // The rows act on the same jug, so their order matters: 0.5 must leave the -58 that -0.2 set,
  // and -0.02 must bring that back to -8, although -0.05 did not move an upright jug.
  for (const auto& [x, angle] : {std::pair{0.9, 0.0F}, {-0.05, 0.0F}, {-0.2, -58.0F}, {0.5, -58.0F}, {-0.02, -8.0F}}) {
    tilt({x, 0, -1});
    wait(2);
    EXPECT_EQ(jug->rotation(), angle) << "at " << x;
  }
  EXPECT_EQ(started, 0);
}

TEST_F(GestureSpritesTest, ATiltedContainerPoursOnceTwoDegreesShortOfItsLimit) {
  auto* jug = addJug();
  tilt({-0.5, 0, -1});
  wait(0.7F);
  EXPECT_EQ(started, 0);
  wait(0.05F);
  EXPECT_EQ(started, 1);

  tap(kMiddle);
  wait(2);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(jug->rotation(), -88);
}

TEST_F(GestureSpritesTest, ATappedContainerTurnsByItselfAndPoursOnce) {
  auto* jug = addJug();
  jug->setSpritePourOutMode(PourOutModeEnum::kTilt);
  jug->setRotation(-30);
  jug->setTiltEnabled(false);
  tap({20, 20});
  wait(1);
  EXPECT_EQ(jug->rotation(), -30);

  tap(kMiddle);
  tap(kMiddle);
  wait(0.5F);
  EXPECT_EQ(started, 0);
  wait(0.1F);
  EXPECT_EQ(jug->rotation(), -90);
  wait(1);
  EXPECT_EQ(started, 1);
}

TEST_F(GestureSpritesTest, AShakerReportsEveryFrameOfAShakeAndOnceForATap) {
  auto* shaker = add(LQShakeAccelerateSprite::spriteWithFileName(kJug));
  shaker->setDelegate({.startOrResumeShakeOutFlour = counting(started)});
  // This reading is about 1.72 long, longer than the 1.6 that counts as a shake below, so length
  // alone must not decide.
  tilt({0, 1.4, -1});
  tap(kMiddle);
  EXPECT_EQ(started, 0);

  tilt({0, 0, -1.6});
  started = 0;
  // A tenth of a second is six frames at 60 a second, with one report for each.
  wait(0.1F);
  EXPECT_EQ(started, 6);

  tilt({0, 0, -1});
  step();
  started = 0;
  shaker->setTouchEnabled(true);
  shaker->startAccelerateTipAction();
  EXPECT_EQ(count("uiall/uiall_gj_jt_?.png"), 2);
  tap(kMiddle);
  // A hard shake during the tap's own movement must not add a second report.
  tilt({2, 2, 2});
  wait(1.7F);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(count("uiall/uiall_gj_jt_?.png"), 0);
  EXPECT_NEAR(shaker->y(), kMiddle.y, 0.01F);
}

TEST_F(GestureSpritesTest, ATimerRunsOnceWhenLetGoPastItsMaximum) {
  addDial(MicroWaveSwitchSptrite::ovenTimer());
  turnBy(-60);
  EXPECT_EQ(knobAngle(), 0);
  // The first move, which starts on the vertical, is lost.
  turnBy(66);
  EXPECT_NEAR(knobAngle(), 60, 0.1F);
  EXPECT_EQ(started, 0);

  // A quarter turn clockwise about kMiddle, then a slide back up to almost above it: the knob must
  // stay at 90, and a cancel must not count as letting go.
  down({260, 340});
  slide({260, 140});
  slide({170, 400});
  EXPECT_EQ(knobAngle(), 90);
  cancel();
  EXPECT_EQ(started, 0);

  tap({10, 10});
  turnBy(150);
  EXPECT_EQ(started, 1);
  wait(1.7F);
  EXPECT_EQ(ended, 0);
  wait(0.2F);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(knobAngle(), 0);
}

TEST_F(GestureSpritesTest, ASwitchHoldsForThreeSeconds) {
  addDial(MicroWaveSwitchSptrite::stoveSwitch(120));
  turnBy(150);
  wait(2.9F);
  EXPECT_EQ(ended, 0);
  wait(0.15F);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(knobAngle(), 120);
}

}  // namespace
}  // namespace sweetshop
