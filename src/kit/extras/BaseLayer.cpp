/*
 * Supplies screens with named layers, a background at depth -1, and a cover and banner strip above
 * the rest. BaseLayer::init makes the cover, so it must run before openCutTaIn or closeCutTaIn.
 */
#include "kit/extras/BaseLayer.h"

#include "bridge/PXAD.h"
#include "kit/KrUtilities.h"

namespace sweetshop::lq {
namespace {

constexpr int kCoverPriority = -128;
constexpr int kCoverDepth = 999998;
constexpr int kAdStripDepth = 999999;

}  // namespace

void BackgroundLayer::setBackground(Texture* texture) {
  if (!texture) return;
  if (!sprite_) sprite_ = place(this, Sprite::create(), {.at = kCentre});
  sprite_->setFrame(SpriteFrame::of(texture));
  // The scale depends on the new picture's size, so the frame has to be set first.
  sprite_->setScale(Utilities::calculateFillScaleTimes(sprite_->size()));
}

bool CoverLayer::init() {
  setTouchPriority(kCoverPriority);
  setTouchMode(TouchMode::kSwallow);
  setTouchEnabled(true);
  return true;
}

bool BaseLayer::init() {
  cover_ = place(this, CoverLayer::create(), {.z = kCoverDepth, .opacity = 0, .visible = false});
  return true;
}

Layer* BaseLayer::createLayer(int z, const std::string& name) {
  Ref<Layer>& layer = layers_[name];
  // Unnamed layers share one map entry, which is overwritten at each call; the earlier layer stays
  // on as a child but can't be looked up again.
  if (!layer || name.empty()) {
    layer = place(this, Layer::create(), {.z = z});
  } else if (layer->z() != z) {
    layer->setZ(z);
  }
  return layer;
}

Layer* BaseLayer::scaleOn(Vec2 pin, int z, const std::string& name) {
  Layer* layer = createLayer(z, name);
  Utilities::scaleLayerTo(pin, layer, lq::size);
  return layer;
}

BackgroundLayer* BaseLayer::setBackground(Texture* texture) {
  if (!background_) background_ = place(this, BackgroundLayer::create(), {.z = -1});
  background_->setBackground(texture);
  return background_;
}

CoverLayer* BaseLayer::openCutTaIn(int opacity) {
  // Only the low eight bits count, so 255 is opaque and 256 wraps to 0.
  if (opacity >= 0) cover_->setOpacity(opacity & 0xFF);
  cover_->setVisible(true);
  return cover_;
}

CoverLayer* BaseLayer::closeCutTaIn() {
  cover_->setVisible(false);
  // A later openCutTaIn with a negative opacity therefore shows a fully transparent cover that
  // still takes touches.
  cover_->setOpacity(0);
  return cover_;
}

void BaseLayer::initAdLayer() {
  adHeight_ = PXAD::getAdHeight();
  place(this, ColorLayer::create(kBlack, kOpaque, {width(), adHeight_}),
        {.at = kTopCentre, .anchor = kTopCentre, .z = kAdStripDepth});
}

}  // namespace sweetshop::lq
