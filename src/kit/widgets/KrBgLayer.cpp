/*
 * Centres one sprite in the layer at a filling scale, and works out the scale at which its texture
 * would fit instead.
 */
#include "kit/widgets/KrBgLayer.h"

#include <algorithm>

#include "kit/KrUtilities.h"

namespace sweetshop {

KrBgLayer::KrBgLayer(Texture* texture)
    : sprite_(place(this, Sprite::create(texture), {.at = kCentre, .scale = KrUtilities::calculateFillScaleTimes()})) {}

float KrBgLayer::getLScale() const {
  if (!getBackgroundTexture()) return 1;
  const Size pixels = getBackgroundTexture()->size() * kPixelsPerPoint;
  // The smaller ratio wins: 0.5 across and 0.8 down give 0.5.
  return std::min(width() / pixels.width, height() / pixels.height);
}

}  // namespace sweetshop
