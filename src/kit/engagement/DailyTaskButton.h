#pragma once

#include "kit/engagement/PulsingButton.h"

namespace sweetshop {

// The mini-games button. Its owner binds what it does.
class DailyTaskButton : public PulsingButton {
 public:
  static DailyTaskButton* create() { return make<DailyTaskButton>(); }

  DailyTaskButton() : PulsingButton({.normal = kGamepad, .pressed = kGamepadPressed, .zoom = false}, 1.5F, kDrawn) {}

 private:
  static constexpr auto kGamepad = "store/ui_game_1.png";
  static constexpr auto kGamepadPressed = "store/ui_game_2.png";
  // The picture is taller than the button: the room above it is clear, and the 2 points under the round hold only its
  // shadow.
  static constexpr Rect kDrawn{1, 1, 46, 48};
};

}  // namespace sweetshop
