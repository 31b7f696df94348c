/*
 * Holds the longer calculations on points, rectangles and affine maps.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::sqrt(x * x + y * y); }

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  // Rectangles that are apart would give a negative size, which is cut to 0.
  return {left, bottom, std::max(std::min(right(), other.right()) - left, 0.0F),
          std::max(std::min(top(), other.top()) - bottom, 0.0F)};
}

float riseToClear(const Rect& box, std::span<const Rect> others, float gap) {
  float rise = 0;
  for (Rect reach : others) {
    if (reach.centre().y > box.centre().y) continue;
    // `reach` is a copy, so only this test sees the gap. A box at y = 10 over one whose top is at
    // 12 rises by 4 with a gap of 2.
    reach.height += gap;
    if (box.intersects(reach)) rise = std::max(rise, reach.top() - box.y);
  }
  return rise;
}

Rect Affine::bounds(const Rect& rect) const {
  const Vec2 corner = apply(rect.origin());
  const Vec2 along{a * rect.width, b * rect.width};
  const Vec2 up{c * rect.height, d * rect.height};
  // A mapped edge that points left or down moves the box's corner by that much; the size is the
  // sum of both edges' extents.
  return {corner.x + std::min(along.x, 0.0F) + std::min(up.x, 0.0F),
          corner.y + std::min(along.y, 0.0F) + std::min(up.y, 0.0F), std::abs(along.x) + std::abs(up.x),
          std::abs(along.y) + std::abs(up.y)};
}

Affine Affine::inverse() const {
  constexpr float kCollapsed = 1e-12F;
  constexpr float kFarAway = -1e7F;
  const float det = determinant();
  // Dividing by a determinant this near 0 would give infinite or meaningless numbers.
  if (std::abs(det) < kCollapsed) return {0, 0, 0, 0, kFarAway, kFarAway};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
