/*
 * Moves the jumper by its speed once a frame, after gravity has been taken off that speed. Before
 * take-off it bounces on the ground, and start() turns the next bounce into the launch. From then
 * on push() renews the rise, and apex_ tells how far it has dropped.
 */
#include "minigames/jump/Jumper.h"

#include <algorithm>

namespace sweetshop::jump {
namespace {

constexpr float kGravity = 0.25F;
constexpr float kJumpSpeed = 9;
constexpr double kFullTilt = 0.6;
constexpr double kSpeedPerTilt = 12.5;

}  // namespace

void Jumper::start() {
  if (state_ == State::kIdle) state_ = State::kStarted;
}

void Jumper::steer(double tilt) {
  velocity_.x = static_cast<float>(std::clamp(tilt, -kFullTilt, kFullTilt) * kSpeedPerTilt);
}

bool Jumper::step() {
  velocity_.y -= kGravity;
  // No ground height is needed: from 8 the moves run from 7.75 down to -7.75 and add up to 0, so
  // the jumper is back where it began when the speed reaches -8.
  if (!hasTakenOff() && velocity_.y <= -kBounceSpeed) {
    if (state_ == State::kStarted) state_ = State::kPlaying;
    velocity_.y = hasTakenOff() ? 2 * kJumpSpeed : kBounceSpeed;
    return true;
  }

  if (velocity_.y >= 0) {
    // A new rise forgets the old apex, so the next fall is measured from its own top.
    apex_.reset();
  } else if (hasTakenOff() && !apex_) {
    apex_ = position_.y;
  }

  position_ += velocity_;
  if (position_.x > kMiniGameSizeDevice.width) {
    position_.x = 0;
  } else if (position_.x < 0) {
    position_.x = kMiniGameSizeDevice.width;
  }
  return false;
}

// Taking the greater speed keeps a push from slowing the launch, which starts at 18.
void Jumper::push() { velocity_.y = std::max(velocity_.y, kJumpSpeed); }

bool Jumper::hasFallen() const { return apex_ && *apex_ - position_.y > kMiniGameSizeDevice.height; }

}  // namespace sweetshop::jump
