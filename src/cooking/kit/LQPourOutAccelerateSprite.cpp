/*
 * Turns the container by tilt or tap until it pours. onTilt only sets a target, which update
 * approaches by a fixed step per frame; a tap changes the mode, and the next update starts one
 * timed turn instead. Both ways stop the updates and end in startPourOut. The angle range must be
 * set first, since both limits start at 0.
 */
#include "cooking/kit/LQPourOutAccelerateSprite.h"

#include <algorithm>
#include <cmath>

#include "cooking/kit/Gesture.h"

namespace sweetshop {
namespace {

constexpr auto kTiltArrow = "uiall/zzgc_gj_zsjt.png";

constexpr double kDegreesPerG = 300;
constexpr float kLeastTargetChange = 20;  // Steadies a trembling hand.
constexpr float kDegreesPerFrame = 2;
constexpr float kTapDegreesPerSecond = 100;

constexpr int kArrowDepth = 15;
constexpr float kArrowSwing = 40;
constexpr float kArrowSwingSeconds = 0.4F;

}  // namespace

LQPourOutAccelerateSprite::LQPourOutAccelerateSprite(std::string_view picture) : Sprite(picture) {
  setTouchMode(TouchMode::kShare);
  setTouchPriority(kGesturePriority);
  setInputEnabled(true);
  scheduleUpdate();
}

void LQPourOutAccelerateSprite::setPourOutAngleRange(float initial, float minimum, float maximum) {
  if (orientation_ != PourOutOrientationEnum::kLeft) return;
  setRotation(initial);
  minimum_ = minimum;
  maximum_ = maximum;
}

// Tap mode switches off tilt and touch alike, so a second tap cannot disturb the turn.
void LQPourOutAccelerateSprite::setSpritePourOutMode(PourOutModeEnum mode) {
  mode_ = mode;
  setTiltEnabled(mode == PourOutModeEnum::kTilt);
  // A container that waits for a tilt can still be tapped.
  if (mode == PourOutModeEnum::kTap) setTouchEnabled(false);
}

void LQPourOutAccelerateSprite::setInputEnabled(bool enabled) {
  setTouchEnabled(enabled);
  setTiltEnabled(enabled);
}

void LQPourOutAccelerateSprite::startAccelerateTipAction() {
  stopAccelerateTipAction();
  if (!parent()) return;
  tipArrow_ = place(parent(), kTiltArrow, {.points = position(), .z = kArrowDepth});
  tipArrow_->run(
      forever(sequence(rotateBy(kArrowSwingSeconds, -kArrowSwing), rotateBy(kArrowSwingSeconds, kArrowSwing))));
}

bool LQPourOutAccelerateSprite::onTouchBegan(const Touch& touch) {
  if (covers(touch.location)) setSpritePourOutMode(PourOutModeEnum::kTap);
  return true;
}

void LQPourOutAccelerateSprite::onTilt(Acceleration reading) {
  if (!followsTilt() || reading.x >= 0) return;
  const auto wanted = static_cast<float>(reading.x * kDegreesPerG);
  // At a target of -30, a reading of -0.15 asks for -45 and is ignored as too small a change; -0.2
  // asks for -60 and is taken, within the limits.
  if (std::abs(target_ - wanted) > kLeastTargetChange) target_ = std::clamp(wanted, minimum_, maximum_);
}

void LQPourOutAccelerateSprite::update(float /*seconds*/) {
  if (mode_ == PourOutModeEnum::kTap) {
    // Stopped first, or every frame would start another turn. From 0 to -60 the turn takes 0.6
    // seconds.
    unscheduleUpdate();
    run(sequence(rotateTo(std::abs(rotation() - minimum_) / kTapDegreesPerSecond, minimum_),
                 call([this] { notify(delegate_.startPourOut); })));
  } else if (followsTilt()) {
    turnTowardsTarget();
  }
}

bool LQPourOutAccelerateSprite::followsTilt() const {
  return isTiltEnabled() && mode_ == PourOutModeEnum::kTilt && orientation_ == PourOutOrientationEnum::kLeft;
}

void LQPourOutAccelerateSprite::turnTowardsTarget() {
  const float angle = rotation();
  if (angle >= minimum_ && angle <= maximum_ && std::abs(angle - target_) > kDegreesPerFrame) {
    const bool lowering = angle > target_;
    setRotation(std::clamp(angle + (lowering ? -kDegreesPerFrame : kDegreesPerFrame), minimum_, maximum_));
    // The container halts once within one step of its target, so pouring is tested one step early:
    // for a minimum of -60, at -58. The comparison is exact; from 0 with a minimum of -61, the
    // even angles would never meet -59.
    if (lowering && rotation() == minimum_ + kDegreesPerFrame) {
      setTiltEnabled(false);
      unscheduleUpdate();
      return notify(delegate_.startPourOut);
    }
  }
  if (delegate_.didCheckPourOutSpriteAngle) delegate_.didCheckPourOutSpriteAngle(rotation());
}

}  // namespace sweetshop
