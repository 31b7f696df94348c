#include "kit/engagement/PulsingButton.h"

#include <algorithm>

namespace sweetshop {
namespace {

// How far [low, high] has to move to lie within [from, to].
float shiftInto(float low, float high, float from, float to) {
  if (low < from) return from - low;
  if (high > to) return to - high;
  return 0;
}

}  // namespace

void PulsingButton::startAnimation() {
  stopAnimation();
  run(forever(sequence(delay(restSeconds_), repeat(2, sequence(scaleTo(0.25F, kSwell), scaleTo(0.15F, 1))))));
}

void PulsingButton::stopAnimation() {
  stopAllActions();
  setScale(1);
}

void PulsingButton::keepInside(const Rect& area, float scale) {
  // It grows about its anchor, so each edge lies furthest out at one size or the other.
  const Vec2 pivot = size().at(anchor());
  const auto move = [scale](float low, float high, float from, float to) {
    return shiftInto(std::min(low, low * scale), std::max(high, high * scale), from, to);
  };
  setPosition(position() + Vec2{move(drawn_.x - pivot.x, drawn_.right() - pivot.x, area.x - x(), area.right() - x()),
                                move(drawn_.y - pivot.y, drawn_.top() - pivot.y, area.y - y(), area.top() - y())});
}

}  // namespace sweetshop
