#pragma once

#include "engine/input/Input.h"

namespace sweetshop::desktop {

// An accelerometer made of three keys. The arrows ease a tilt in and out; the space bar shakes.
class KeyboardTilt {
 public:
  enum class Key { kLeft, kRight, kShake };

  void setHeld(Key key, bool held);
  void advance(double seconds);

  // Level, with no key at work.
  bool isAtRest() const { return lean_ == 0 && shakeLeft_ <= 0; }
  engine::Acceleration reading() const;

 private:
  bool left_ = false;
  bool right_ = false;
  bool shaking_ = false;
  double lean_ = 0;
  double shakeLeft_ = 0;
  double seconds_ = 0;
};

}  // namespace sweetshop::desktop
