/*
 * Drags the button along with the finger and passes each touch phase on to the listener, after the
 * position has been updated.
 */
#include "kit/extras/LQTouchableButton.h"

namespace sweetshop::lq {

bool LQTouchableButton::init() {
  onTouchPhase([this](TouchPhase phase) { touchEvent(phase); });
  return true;
}

void LQTouchableButton::touchEvent(TouchPhase phase) {
  // Both points are converted before subtracting, so the step is right in a scaled parent too. In
  // an unscaled one, going from (100, 50) to (110, 45) moves the button by (10, -5).
  if (phase == TouchPhase::kMoved) setPosition(position() + toParent(touch().location) - toParent(lastTouch_));
  const bool over = phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled;
  lastTouch_ = over ? Vec2{} : touch().location;
  if (phase == TouchPhase::kCancelled) report(TouchPhase::kEnded);
  report(phase);
}

void LQTouchableButton::report(TouchPhase phase) {
  // A copy, since the listener may replace itself.
  if (const Listener listener = listener_) listener(this, phase);
}

}  // namespace sweetshop::lq
