/*
 * Gives a new layer the reference size, then has it scaled and pinned.
 */
#include "cooking/kit/Kitchen.h"

#include "kit/KrUtilities.h"

namespace sweetshop {

Layer* addPinnedLayer(Node* parent, Vec2 pin, int z) {
  Layer* layer = place(parent, Layer::create(), {.z = z});
  layer->setSize(kSizeDevice);
  KrUtilities::scaleLayerTo(pin, layer);
  return layer;
}

}  // namespace sweetshop
