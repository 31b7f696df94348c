/*
 * Centres the picture and scales it to fill the window; with no picture there is no child, and
 * init() then reports failure.
 */
#include "minigames/shell/MiniGameBgLayer.h"

#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop {

MiniGameBgLayer::MiniGameBgLayer(Sprite* picture) {
  place(this, picture, {.at = kCentre, .scale = MiniGameUtil::calculateFillScaleTimes(kMiniGameSizeDevice)});
}

}  // namespace sweetshop
