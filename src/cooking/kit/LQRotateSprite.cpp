#include "cooking/kit/LQRotateSprite.h"

#include <cmath>

#include "cooking/kit/Gesture.h"

namespace sweetshop {

LQRotateSprite::LQRotateSprite(std::string_view picture) : Sprite(picture) {
  setTouchMode(TouchMode::kShare);
  setTouchPriority(kGesturePriority);
  Node::setTouchEnabled(true);
}

bool LQRotateSprite::onTouchBegan(const Touch& /*touch*/) {
  notify(delegate_.didStartRotateSprite);
  return true;
}

void LQRotateSprite::onTouchMoved(const Touch& touch) {
  const Vec2 from = toParent(touch.previousLocation) - position();
  const Vec2 to = toParent(touch.location) - position();
  // A move across the vertical through the centre is lost, so a stroke through the knob cannot flip it.
  if (from.x * to.x <= 0) return;
  setRotation(rotation() + toDegrees(std::atan(from.y / from.x) - std::atan(to.y / to.x)));
  notify(delegate_.didRotateSprite);
}

void LQRotateSprite::onTouchEnded(const Touch& /*touch*/) { notify(delegate_.didEndRotateSprite); }

}  // namespace sweetshop
