/*
 * Applies a placement before adding the node, so that one entering a running parent already has
 * its place and look.
 */
#include "engine/scene/Placement.h"

namespace engine {

void placeNode(Node* parent, Node* child, const Placement& placement) {
  if (!child) return;
  // In a parent 200 wide, a fraction of 0.5 plus 10 points gives x = 110.
  child->setPosition(parent->size().at(placement.at) + placement.points);
  if (placement.anchor) {
    child->setAnchor(*placement.anchor);
    child->setPositionedByAnchor(true);
  }
  if (placement.scale) child->setScale(*placement.scale);
  if (placement.rotation) child->setRotation(*placement.rotation);
  if (placement.opacity) child->setOpacity(*placement.opacity);
  if (placement.visible) child->setVisible(*placement.visible);
  parent->addChild(child, placement.z, placement.tag.value_or(child->tag()));
}

Sprite* place(Node* parent, std::string_view picture, const Placement& placement) {
  Sprite* sprite = Sprite::create(picture);
  return place(parent, sprite ? sprite : Sprite::create(), placement);
}

}  // namespace engine
