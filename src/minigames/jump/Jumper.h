#pragma once

#include <optional>

#include "kit/Layout.h"

namespace sweetshop::jump {

// How the player moves, in points a frame.
class Jumper {
 public:
  // It will take off at its next bounce.
  void start();
  // By the accelerometer's x.
  void steer(double tilt);
  // One frame. True when it bounced off the ground, which takes the whole frame.
  bool step();
  // It has touched an element.
  void push();

  Vec2 position() const { return position_; }
  Vec2 velocity() const { return velocity_; }
  bool hasTakenOff() const { return state_ == State::kPlaying; }
  // More than a screen below the top of its last rise.
  bool hasFallen() const;

 private:
  enum class State { kIdle, kStarted, kPlaying };

  static constexpr float kBounceSpeed = 8;

  Vec2 position_ = kMiniGameSizeDevice.at(0.5F, 0.08F);
  Vec2 velocity_{0, kBounceSpeed};
  State state_ = State::kIdle;
  std::optional<float> apex_;
};

}  // namespace sweetshop::jump
