#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// A round button that can beat twice, again and again, to draw the eye.
class PulsingButton : public Button {
 public:
  // How much larger than its own size it grows at each beat.
  static constexpr float kSwell = 1.2F;

  // `drawn` is the part of its picture that shows the button, round, with its shade; in points from the picture's
  // lower-left corner.
  PulsingButton(ButtonSpec spec, float restSeconds, Rect drawn)
      : Button(std::move(spec)), restSeconds_(restSeconds), drawn_(drawn) {}

  // Each ends whatever else the button was doing, and leaves it at its own size.
  void startAnimation();
  void stopAnimation();

  // Moves it as little as keeps what it draws inside that part of its parent, at its own size and grown to `scale`.
  void keepInside(const Rect& area, float scale = kSwell);

 protected:
  // Only on the round that it draws: whatever shows beside that, or through the clear parts of its picture, takes its
  // own touches, however large the beat has made the button.
  bool covers(Vec2 local) const override;

 private:
  float restSeconds_;
  Rect drawn_;
};

}  // namespace sweetshop
