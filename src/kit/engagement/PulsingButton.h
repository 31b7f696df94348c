#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// A round button that can beat twice, again and again, to draw the eye.
class PulsingButton : public Button {
 public:
  // How much larger than its own size it grows at each beat.
  static constexpr float kSwell = 1.2F;

  // `drawn` is the box of all that it draws, the faint shadow under its foot too.
  PulsingButton(ButtonSpec spec, float restSeconds, const Rect& drawn)
      : Button(spec), restSeconds_(restSeconds), drawn_(drawn) {}

  // Each ends whatever else the button was doing, and leaves it at its own size.
  void startAnimation();
  void stopAnimation();

  // Moves it as little as keeps what it draws inside that part of its parent, at its own size and grown to `scale`.
  void keepInside(const Rect& area, float scale = kSwell);

 private:
  float restSeconds_;
  Rect drawn_;
};

}  // namespace sweetshop
