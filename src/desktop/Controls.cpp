/*
 * Turns SDL events into the game's touches and tilt. Mouse and fingers are both brought to
 * fractions of the window and meet in touch, which converts them to points and gives each pointer
 * a small finger number while it is down. Keys and sensor only update state in handle; sendTilt
 * passes one of the two on when it is called.
 */
#include "desktop/Controls.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/scene/Stage.h"

namespace sweetshop::desktop {

using namespace engine;

namespace {

// The id under which the mouse shares fingers_ with real fingers.
constexpr std::int64_t kMouse = INT64_MIN;

// It stays open, and reports through events, until SDL ends.
void openAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    // The first accelerometer that opens is enough; one that fails to open is passed over.
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
  }
}

// SDL gives the force that holds the device up, in m/s²; the game wants gravity, in g.
Acceleration gravityOf(const SDL_SensorEvent& event) {
  // A reading of 9.80665 on an axis becomes -1.
  constexpr double kToGravity = -1 / double{SDL_STANDARD_GRAVITY};
  return {event.data[0] * kToGravity, event.data[1] * kToGravity, event.data[2] * kToGravity};
}

}  // namespace

Controls::Controls(const Window& window) : window_(window) { openAccelerometer(); }

void Controls::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      touch(event.button.state == SDL_PRESSED ? TouchPhase::kBegan : TouchPhase::kEnded, kMouse,
            mousePlace(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Sent with no button held too; touch drops it then, as the mouse has no entry in fingers_.
      touch(TouchPhase::kMoved, kMouse, mousePlace(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
      touch(TouchPhase::kBegan, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
      break;
    case SDL_FINGERMOTION:
      touch(TouchPhase::kMoved, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
      break;
    case SDL_FINGERUP:
      touch(TouchPhase::kEnded, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool held = event.key.state == SDL_PRESSED;
      if (event.key.keysym.sym == SDLK_LEFT) keys_.setHeld(KeyboardTilt::Key::kLeft, held);
      if (event.key.keysym.sym == SDLK_RIGHT) keys_.setHeld(KeyboardTilt::Key::kRight, held);
      if (event.key.keysym.sym == SDLK_SPACE) keys_.setHeld(KeyboardTilt::Key::kShake, held);
      break;
    }
    case SDL_SENSORUPDATE:
      sensed_ = gravityOf(event.sensor);
      break;
    default:
      break;
  }
}

void Controls::sendTilt(double seconds) {
  keys_.advance(seconds);
  // Keys win over the sensor while they are in use, and also serve until its first reading has
  // come.
  runtime().tilt(sensed_ && keys_.isAtRest() ? *sensed_ : keys_.reading());
}

void Controls::touch(TouchPhase phase, std::int64_t pointer, Vec2 place) {
  const PixelSize surface = window_.surfaceSize();
  const Vec2 point =
      runtime().toPoints({place.x * static_cast<float>(surface.width), place.y * static_cast<float>(surface.height)});
  const Size picture = windowSize();

  if (phase == TouchPhase::kBegan && Rect::of(picture).contains(point)) {
    // The lowest free number is taken: with 0 and 2 down, the next finger is 1.
    int unused = 0;
    while (std::ranges::any_of(fingers_, [&](const auto& finger) { return finger.second == unused; })) ++unused;
    fingers_.try_emplace(pointer, unused);
  }
  const auto finger = fingers_.find(pointer);
  // A pointer that went down outside the picture has no number, so its moves and its release are
  // ignored as well.
  if (finger == fingers_.end()) return;
  // As on a phone, nothing can be dragged beyond the picture's edge.
  runtime().touch(phase, finger->second,
                  {std::clamp(point.x, 0.0F, picture.width), std::clamp(point.y, 0.0F, picture.height)});
  // Only after the release has been reported may the number go to another pointer.
  if (phase == TouchPhase::kEnded) fingers_.erase(finger);
}

Vec2 Controls::mousePlace(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.handle(), &width, &height);
  // Half a pixel is added to aim at the pixel's middle: in a window 800 wide, x 0 gives 0.000625
  // and x 799 gives 0.999375.
  return {(static_cast<float>(x) + 0.5F) / static_cast<float>(width),
          (static_cast<float>(y) + 0.5F) / static_cast<float>(height)};
}

}  // namespace sweetshop::desktop
