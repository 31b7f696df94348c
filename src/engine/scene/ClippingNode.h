#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where its stencil has pixels whose alpha is above the threshold. The stencil is placed like
// a child, but is not one and is never seen.
class ClippingNode : public Node {
 public:
  static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }

  explicit ClippingNode(Node* stencil) : stencil_(stencil) {}

  Node* stencil() const { return stencil_; }
  // With none, nothing is clipped.
  void setStencil(Node* stencil) { stencil_ = stencil; }

  float alphaThreshold() const { return alphaThreshold_; }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

  void visit(Renderer& renderer, const Affine& parentToWorld) override;

 private:
  Ref<Node> stencil_;
  float alphaThreshold_ = 0;
};

}  // namespace engine
