/*
 * Draws a picture as a grid of three by three parts, cutting the picture and the target area with
 * the same corner size, so that the difference in size falls to the middle slices.
 */
#include "engine/widgets/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The edges of the three slices along one axis. Corners that do not fit shrink.
std::array<float, 4> cuts(float length, float corner) {
  // At most half the length, so the cuts never cross: a corner of 15 in a length of 20 becomes 10,
  // and the middle is empty.
  corner = std::min(corner, length / 2);
  return {0, corner, length - corner, length};
}

Rect cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, size_t column, size_t row) {
  return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

void NineSlice::draw(Renderer& renderer, const Affine& toWorld) {
  const Size natural = frame().size;
  if (size() == natural || !texture()) return Sprite::draw(renderer, toWorld);

  const Size corner = corner_.value_or(natural * (1.0F / 3));
  // A picture 90 wide is cut at 30 and 60 by default. Drawn 200 wide it is cut at 30 and 170, so
  // the middle stretches from 30 to 140.
  const auto fromX = cuts(natural.width, corner.width);
  const auto fromY = cuts(natural.height, corner.height);
  const auto toX = cuts(width(), corner.width);
  const auto toY = cuts(height(), corner.height);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      drawPart(renderer, toWorld, cell(fromX, fromY, column, row), cell(toX, toY, column, row));
    }
  }
}

}  // namespace engine
