/*
 * Lets a button follow the finger at the point where it was grabbed, until its press is called
 * off.
 */
#include "kit/widgets/MovableButton.h"

namespace sweetshop::Pomeli {

bool MovableButton::onTouchBegan(const Touch& touch) {
  if (!Button::onTouchBegan(touch)) return false;
  endTouching_ = false;
  grabOffset_ = toParent(touch.location) - position();
  return true;
}

void MovableButton::onTouchMoved(const Touch& touch) {
  if (!movable_ || endTouching_ || !isHeld()) return;
  setPosition(toParent(touch.location) - grabOffset_);
  Button::onTouchMoved(touch);
}

void MovableButton::onTouchEnded(const Touch& touch) {
  // The exchange clears the mark for the next touch as it reads it.
  if (std::exchange(endTouching_, false)) return letGo();
  Button::onTouchEnded(touch);
}

}  // namespace sweetshop::Pomeli
