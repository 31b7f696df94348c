#pragma once

#include <cstdint>
#include <map>

#include "desktop/KeyboardTilt.h"
#include "engine/Window.h"

union SDL_Event;

namespace sweetshop::desktop {

// Turns the mouse and the touch screen into the game's touches, and the keys or a real accelerometer into its tilt.
class Controls {
 public:
  explicit Controls(const engine::Window& window);

  void handle(const SDL_Event& event);
  // Once a frame, with the time since the last.
  void sendTilt(double seconds);

 private:
  // `place` is in fractions of the window, from its top-left corner.
  void touch(engine::TouchPhase phase, std::int64_t pointer, engine::Vec2 place);
  engine::Vec2 mousePlace(int x, int y) const;

  const engine::Window& window_;
  std::map<std::int64_t, int> fingers_;  // The game's id of each pointer that is down.
  KeyboardTilt keys_;
  std::optional<engine::Acceleration> sensed_;
};

}  // namespace sweetshop::desktop
