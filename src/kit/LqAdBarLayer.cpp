/*
 * Builds the strip when visibility is first set, and keeps a stored flag that tells screens
 * whether to add their own bar.
 */
#include "kit/LqAdBarLayer.h"

#include "engine/storage/Settings.h"

namespace sweetshop {
namespace {

constexpr auto kStrip = "ui/ui_ad.png";
constexpr auto kInUseKey = "KrIAPSceneUsingAdBarLayer";

}  // namespace

void LqAdBarLayer::setVisible(bool visible) {
  if (children().empty()) {
    Sprite* strip = place(this, kStrip, {.at = kTopCentre, .z = 1});
    // Stretched to the layer's full width, for example by 2 when a 160 wide picture meets a 320
    // wide layer, and flattened to no height.
    strip->setScale(width() / strip->width(), 0);
  }
  Layer::setVisible(visible);
  // Hiding the bar sets the flag too; only forceVisible_ tells the two apart.
  LQSetKrIAPSceneUsingAdBarLayer(true);
  forceVisible_ = visible;
}

bool LQGetKrIAPSceneUsingAdBarLayer() { return settings().getBool(kInUseKey); }

void LQSetKrIAPSceneUsingAdBarLayer(bool inUse) {
  settings().setBool(kInUseKey, inUse);
  settings().flush();
}

}  // namespace sweetshop
