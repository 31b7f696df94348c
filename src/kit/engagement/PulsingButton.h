#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// A button that can beat twice, again and again, to draw the eye.
class PulsingButton : public Button {
 public:
  // How much larger than its own size it grows at each beat.
  static constexpr float kSwell = 1.2F;

  PulsingButton(ButtonSpec spec, float restSeconds) : Button(std::move(spec)), restSeconds_(restSeconds) {}

  // Each ends whatever else the button was doing, and leaves it at its own size.
  void startAnimation();
  void stopAnimation();

 private:
  float restSeconds_;
};

}  // namespace sweetshop
