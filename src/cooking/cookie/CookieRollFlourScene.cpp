/*
 * Lets the player drag the rolling pin and judges each drag when it ends. The pin is sent back to
 * its home, and a drag that went far enough down the board also plays the next row of the stroke
 * table on the dough. The arrow's fading doubles as the timer that unlocks the pin or, after the
 * last stroke, ends the step.
 */
#include "cooking/cookie/CookieRollFlourScene.h"

#include <array>

#include "cooking/cookie/CookieMakeMixOthersScene.h"
#include "cooking/cookie/CookiePatternScene.h"
#include "cooking/cookie/CookieShape.h"

namespace sweetshop {
namespace {

constexpr auto kBoard = "plumwafer/mt/gj_gj_gj7.png";
constexpr auto kLumpOfDough = "plumwafer/mt/gj_gj_gj8.png";
constexpr auto kRollingPin = "plumwafer/mt/gj_gj_gj10.png";
constexpr auto kDownArrow = "plumwafer/mt/gj_jt.png";

// What a stroke makes of the dough.
struct Stroke {
  const char* newPicture;  // It starts small again.
  float rotation;
  float scale;
};

// The numbers are targets and not amounts to add: the dough grows from 0.6 to 0.8 to 1, drops back
// to 0.6 with the new picture, and grows to 0.8 and 1 again.
constexpr std::array<Stroke, 4> kStrokes{
    {{nullptr, 180, 0.8F}, {nullptr, 360, 1}, {kRolledDough, 180, 0.8F}, {nullptr, 360, 1}}};

constexpr float kUnrolledScale = 0.6F;
constexpr float kSpreadSeconds = 1;
constexpr float kArrowFadeSeconds = 0.1F;
// A stroke must end this far below the board's middle, in fractions of the board's height.
constexpr float kLeastReach = 0.15F;
constexpr Vec2 kPinHome = kSizeDevice.at(0.5F, 0.72F);

enum Depth { kBoardDepth = 1, kDoughDepth, kPinDepth = 10, kArrowDepth };

}  // namespace

CookieRollFlourScene::CookieRollFlourScene()
    : StepScene({.background = kTablecloth,
                 .skipKey = 2,
                 .back = afterAPause(&CookieMakeMixOthersScene::scene),
                 .next = afterAPause(&CookiePatternScene::scene)}) {}

bool CookieRollFlourScene::init() {
  if (!StepScene::init()) return false;
  board_ = place(bottomLayer(), kBoard, {.at = {0.5F, 0.45F}, .z = kBoardDepth});
  dough_ =
      place(bottomLayer(), kLumpOfDough, {.points = board_->position(), .z = kDoughDepth, .scale = kUnrolledScale});
  arrow_ = place(bottomLayer(), kDownArrow, {.points = board_->position(), .z = kArrowDepth});
  start();
  return true;
}

void CookieRollFlourScene::start() {
  showHint("Roll_dough");
  pin_ = place(bottomLayer(), LQTouchableSprite::spriteWithFileName(kRollingPin),
               {.points = kPinHome, .z = kPinDepth, .rotation = 90});
  pin_->setDelegate(
      {.didStartMovingSprite = [this] { hideHint(); }, .didEndMovingSprite = [this] { didEndMovingSprite(); }});
}

void CookieRollFlourScene::didEndMovingSprite() {
  // Must be read before the pin is sent home. On a board 400 high the reach has to be more than
  // 60; exactly 60 does not count.
  const float reach = board_->y() - pin_->y();
  pin_->setPosition(kPinHome);
  if (reach <= kLeastReach * board_->height()) return;

  // Reads the row at strokes_, so it has to run before the count goes up.
  flattenDough();
  if (++strokes_ < kStrokes.size()) {
    // The pin is locked for 1.2 seconds, the arrow's two fades and the delay between them, which
    // outlasts the dough's one second of spreading.
    pin_->setTouchEnabled(false);
    arrow_->run(sequence(fadeOut(kArrowFadeSeconds), delay(kSpreadSeconds), fadeIn(kArrowFadeSeconds),
                         call([this] { rollFinish(); })));
  } else {
    discard(pin_);
    arrow_->run(sequence(fadeOut(kArrowFadeSeconds), after(kSpreadSeconds, [this] { showNextItem(); })));
  }
}

void CookieRollFlourScene::flattenDough() {
  const Stroke& stroke = kStrokes[strokes_];
  if (stroke.newPicture) {
    dough_->setPicture(stroke.newPicture);
    dough_->setScale(kUnrolledScale);
  }
  dough_->run(spawn(rotateTo(kSpreadSeconds, stroke.rotation), scaleTo(kSpreadSeconds, stroke.scale)));
}

void CookieRollFlourScene::rollFinish() { pin_->setTouchEnabled(true); }

}  // namespace sweetshop
