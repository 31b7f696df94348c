/*
 * Sets layers up at window size and paints a colour layer as one filled rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
  Node::setSize(windowSize());
  setAnchor(kCentre);
  // The centre anchor then serves only turning and scaling; the position stays that of the
  // lower-left corner.
  setPositionedByAnchor(false);
}

ColorLayer* ColorLayer::create(Color color, int opacity, Size size) {
  ColorLayer* layer = create(color, opacity);
  layer->setSize(size);
  return layer;
}

ColorLayer::ColorLayer(Color color, int opacity) {
  Node::setColor(color);
  Node::setOpacity(opacity);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
  renderer.fill(toWorld, Rect::of(size()), premultiplied(color(), opacity()), blend_);
}

}  // namespace engine
