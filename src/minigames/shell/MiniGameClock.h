#pragma once

namespace sweetshop {

// A game's time, counted in the frames that it has been played.
class MiniGameClock {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit constexpr MiniGameClock(int seconds) : framesLeft_(seconds * kFramesPerSecond) {}

  constexpr void tick() { --framesLeft_; }
  // A bonus, or below 0 a penalty.
  constexpr void addSeconds(int seconds) { framesLeft_ += seconds * kFramesPerSecond; }

  // Whole ones, so 0 throughout the last second. Below 0 once a second or more is owed.
  constexpr int secondsLeft() const { return framesLeft_ / kFramesPerSecond; }
  constexpr bool isUp() const { return framesLeft_ <= 0; }

 private:
  int framesLeft_;
};

}  // namespace sweetshop
