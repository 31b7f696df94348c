#pragma once

#include "kit/Layout.h"

namespace sweetshop::birdfly {

// How the player moves, in points a frame.
class Bird {
 public:
  enum class State { kGliding, kFlying, kDown };

  // A hold ends when its back is above the ceiling.
  Bird(Size body, float ceiling) : body_(body), ceiling_(ceiling) {}

  void start();
  void step();

  void setHolding(bool holding) { holding_ = holding && steerable_; }
  // No touch lifts it from now on.
  void tire();
  // It tires, and drops straight down.
  void stun();
  // By a balloon.
  void toss();

  State state() const { return state_; }
  Vec2 position() const { return position_; }
  Rect box() const { return Rect::around(position_, body_); }
  bool isStunned() const { return velocity_.x == 0; }

 private:
  Size body_;
  float ceiling_;
  Vec2 position_ = kMiniGameSizeDevice.at(0.4F, 0.5F);
  Vec2 velocity_{2, 0};
  State state_ = State::kGliding;
  bool holding_ = false;
  bool steerable_ = true;
};

}  // namespace sweetshop::birdfly
