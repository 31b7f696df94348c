/*
 * Moves the bird one frame at a time: it glides level until start, then gravity pulls at it until
 * it is down.
 */
#include "minigames/birdfly/Bird.h"

#include <algorithm>

namespace sweetshop::birdfly {
namespace {

constexpr float kGravity = 0.5F;
constexpr float kFlyingSpeed = 3.5F;
constexpr float kLift = 3;
constexpr float kToss = 9;

}  // namespace

void Bird::start() {
  state_ = State::kFlying;
  velocity_ = {kFlyingSpeed, kLift};
}

void Bird::step() {
  if (state_ == State::kDown) return;
  if (state_ == State::kFlying) {
    // A held bird keeps at least 3 before gravity takes 0.5, so it rises by 2.5 or more a frame.
    if (holding_) velocity_.y = std::max(velocity_.y, kLift);
    velocity_.y -= kGravity;
  }
  position_ += velocity_;

  if (box().top() > ceiling_) {
    holding_ = false;
  } else if (box().y + velocity_.y < 0) {
    state_ = State::kDown;
  }
}

void Bird::tire() { steerable_ = holding_ = false; }

void Bird::stun() {
  tire();
  velocity_.x = 0;
}

void Bird::toss() { velocity_.y = kToss; }

}  // namespace sweetshop::birdfly
