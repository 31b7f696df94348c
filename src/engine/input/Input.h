#pragma once

#include <span>

#include "engine/core/Geometry.h"

namespace engine {

// One finger on the screen. Its locations are in the window's points.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;

  Vec2 delta() const { return location - previousLocation; }
};

using Touches = std::span<const Touch>;

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

// How a node takes touches.
enum class TouchMode {
  kAllAtOnce,  // The onTouches... operations get every touch that nobody swallowed.
  kShare,      // The onTouch... operations get the touches that onTouchBegan claims; later handlers see them too.
  kSwallow,    // The same, but nobody after it sees a claimed touch.
};

// An accelerometer reading in g; x below 0 is a tilt to the left.
struct Acceleration {
  double x = 0;
  double y = 0;
  double z = 0;
};

enum class Key { kBack, kMenu };

}  // namespace engine
