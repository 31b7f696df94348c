/*
 * Lets one finger drag a sprite through its parent's space. The point where the finger was last
 * seen is stored when a touch begins on the sprite; each move shifts the sprite by the difference
 * from it, and the end clears it. While a point is stored a drag is on, so a second finger is
 * refused.
 */
#include "cooking/kit/LQTouchableSprite.h"

#include <algorithm>

#include "cooking/kit/Gesture.h"

namespace sweetshop {
namespace {

constexpr float kLeastGrabSide = 100;

}  // namespace

LQTouchableSprite::LQTouchableSprite(std::string_view picture) : Sprite(picture) {
  setTouchMode(TouchMode::kSwallow);
  setTouchPriority(kGesturePriority);
  Node::setTouchEnabled(true);
}

Rect LQTouchableSprite::getRect() const {
  // A picture 60 wide and 140 high can be grabbed in an area of 100 by 140 about its centre.
  return Rect::around(size().centre(), {std::max(width(), kLeastGrabSide), std::max(height(), kLeastGrabSide)});
}

bool LQTouchableSprite::onTouchBegan(const Touch& touch) {
  if (lastPoint_ || !isShown() || !getRect().contains(toLocal(touch.location))) return false;
  lastPoint_ = toParent(touch.location);
  notify(delegate_.didStartMovingSprite);
  return true;
}

void LQTouchableSprite::onTouchMoved(const Touch& touch) {
  if (!lastPoint_) return;
  const Vec2 point = toParent(touch.location);
  setPosition(position() + (point - *lastPoint_));
  lastPoint_ = point;
  notify(delegate_.didMoveSprite);
}

void LQTouchableSprite::onTouchEnded(const Touch& /*touch*/) {
  // The point is cleared before the owner is told, because the callback may remove the sprite.
  if (std::exchange(lastPoint_, std::nullopt)) notify(delegate_.didEndMovingSprite);
}

}  // namespace sweetshop
