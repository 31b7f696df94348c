/*
 * Draws the stencil into a mask and then the node through it; a hidden node or one without a
 * stencil skips the mask.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!stencil_ || !isVisible()) return Node::visit(renderer, parentToWorld);
  renderer.beginMask(alphaThreshold_);
  stencil_->visit(renderer, parentToWorld * transform());
  renderer.useMask();
  Node::visit(renderer, parentToWorld);
  renderer.endMask();
}

}  // namespace engine
