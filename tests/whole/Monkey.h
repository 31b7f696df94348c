#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "drive/Harness.h"

namespace sweetshop {

// A child's random fingers, and a device's random events. While it lives it watches every step for what must never
// happen, and reports that as a test's failure. The same seed gives the same run.
class Monkey {
 public:
  Monkey(drive::Harness& harness, std::uint64_t seed);
  ~Monkey();

  // Sends about that many events, and leaves no finger down.
  void run(int events);
  // Lets the autoplayer go on for a random while, to get where random fingers seldom do.
  void letAutoplayerBegin();

 private:
  int pick(int count) { return static_cast<int>(random_() % count); }
  engine::Vec2 anywhere();
  engine::Vec2 somethingToTouch();

  void touch(engine::TouchPhase phase, engine::Vec2 where, int finger = 0);
  void pause(int mostSteps);
  void tap(engine::Vec2 where);
  void doubleTap();
  void twoFingers();
  void drag();
  void deviceEvent();

  void watchStep();

  drive::Harness& harness_;
  std::mt19937_64 random_;
  int events_ = 0;
  int autoplaySteps_ = 0;

  const void* scene_ = nullptr;
  size_t soundsBeforeScene_ = 0;
  size_t soundsBeforeStep_ = 0;
};

}  // namespace sweetshop
