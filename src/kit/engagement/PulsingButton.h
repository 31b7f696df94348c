#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// A round button that can beat twice, again and again, to draw the eye.
class PulsingButton : public Button {
 public:
  // How much larger than its own size it grows at each beat.
  static constexpr float kSwell = 1.2F;

  // Its ButtonSpec names the round that the picture draws, shade and all; the button takes touches only on it, however
  // large the beat has made it.
  PulsingButton(ButtonSpec spec, float restSeconds)
      : Button(spec), restSeconds_(restSeconds), drawn_(spec.round.value_or(Rect::of(size()))) {}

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
