#include "desktop/KeyboardTilt.h"

#include <cmath>

namespace sweetshop::desktop {
namespace {

// In g. The lean is a little more than any screen needs, and a shake well beyond what counts as one.
constexpr double kFullLean = 0.7;
constexpr double kLeastLean = 0.002;
constexpr double kShakeForce = 2;

// In seconds.
constexpr double kEasing = 0.14;
constexpr double kShortestShake = 0.3;
constexpr double kSwing = 0.1;

}  // namespace

void KeyboardTilt::setHeld(Key key, bool held) {
  (key == Key::kLeft ? left_ : key == Key::kRight ? right_ : shaking_) = held;
  if (shaking_) shakeLeft_ = kShortestShake;
}

void KeyboardTilt::advance(double seconds) {
  const double wanted = kFullLean * (int{right_} - int{left_});
  lean_ = wanted + (lean_ - wanted) * std::exp(-seconds / kEasing);
  if (wanted == 0 && std::abs(lean_) < kLeastLean) lean_ = 0;
  if (!shaking_) shakeLeft_ -= seconds;
  seconds_ += seconds;
}

engine::Acceleration KeyboardTilt::reading() const {
  // Up and down, so that shaking never pours or steers.
  const double swing = std::fmod(seconds_, 2 * kSwing) < kSwing ? kShakeForce : -kShakeForce;
  return {lean_, shakeLeft_ > 0 ? swing : 0, -std::sqrt(1 - lean_ * lean_)};
}

}  // namespace sweetshop::desktop
