/*
 * Reports shaking to the delegate. onTilt stores whether the latest reading was strong enough, and
 * update notifies on each frame while that holds. A tap notifies once and turns tilt off, so
 * shaking goes unanswered until tilt is enabled again, as setInputEnabled can do.
 */
#include "cooking/kit/LQShakeAccelerateSprite.h"

#include <algorithm>
#include <cmath>

#include "cooking/kit/Gesture.h"

namespace sweetshop {
namespace {

constexpr auto kLeftArrow = "uiall/uiall_gj_jt_1.png";
constexpr auto kRightArrow = "uiall/uiall_gj_jt_2.png";

// A device at rest already reads about 1 g from gravity, so the threshold must lie above that.
constexpr double kLeastShake = 1.5;  // In g, on any axis.

constexpr int kArrowDepth = 2;
constexpr Vec2 kArrowBob{0, -30};
constexpr float kArrowBobSeconds = 0.3F;

ActionPtr bobbing() {
  constexpr Vec2 kUp{0, 15};
  constexpr float kSeconds = 0.2F;
  return repeat(2,
                sequence(moveBy(kSeconds, kUp), moveBy(kSeconds, -kUp), moveBy(kSeconds, -kUp), moveBy(kSeconds, kUp)));
}

}  // namespace

LQShakeAccelerateSprite::LQShakeAccelerateSprite(std::string_view picture) : Sprite(picture) {
  setTouchMode(TouchMode::kShare);
  setTouchPriority(kGesturePriority);
  setTiltEnabled(true);
  scheduleUpdate();
}

void LQShakeAccelerateSprite::setInputEnabled(bool enabled) {
  setTouchEnabled(enabled);
  setTiltEnabled(enabled);
}

void LQShakeAccelerateSprite::startAccelerateTipAction() {
  stopAccelerateTipAction();
  if (!parent()) return;
  leftArrow_ = addArrow(kLeftArrow, at(-0.6F, 0));
  rightArrow_ = addArrow(kRightArrow, at(0.6F, 0.2F));
}

void LQShakeAccelerateSprite::stopAccelerateTipAction() {
  discard(leftArrow_);
  discard(rightArrow_);
}

// The place is worked out once from the shaker's position, so the arrow does not follow a shaker
// that moves later. The caller makes sure there is a parent.
Sprite* LQShakeAccelerateSprite::addArrow(std::string_view picture, Vec2 offset) {
  Sprite* arrow = place(parent(), picture, {.points = position() + offset, .z = kArrowDepth});
  arrow->run(forever(sequence(moveBy(kArrowBobSeconds, kArrowBob), moveBy(kArrowBobSeconds, -kArrowBob))));
  return arrow;
}

bool LQShakeAccelerateSprite::onTouchBegan(const Touch& touch) {
  if (covers(touch.location)) {
    setTiltEnabled(false);
    stopAccelerateTipAction();
    run(bobbing());
    notify(delegate_.startOrResumeShakeOutFlour);
  }
  return true;
}

void LQShakeAccelerateSprite::onTilt(Acceleration reading) {
  shaken_ = std::max({std::abs(reading.x), std::abs(reading.y), std::abs(reading.z)}) >= kLeastShake;
}

void LQShakeAccelerateSprite::update(float /*seconds*/) {
  // shaken_ keeps its last value when tilt is switched off, so the switch is tested as well.
  if (shaken_ && isTiltEnabled()) notify(delegate_.startOrResumeShakeOutFlour);
}

}  // namespace sweetshop
