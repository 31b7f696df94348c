/*
 * Swaps the pictures in their slots and shows the one wanted. set ends by applying the last state
 * again, since a new picture may belong to a state that is not on show.
 */
#include "engine/widgets/StatePictures.h"

#include <algorithm>

namespace engine {

void StatePictures::set(ControlState state, Node* picture) {
  const Ref<Node> old = std::exchange(pictures_[static_cast<size_t>(state)], picture);
  // One node may serve several states, so it leaves the owner only with its last slot.
  if (old && std::ranges::find(pictures_, old.get(), &Ref<Node>::get) == pictures_.end()) old->removeFromParent();

  if (picture) {
    if (owner_.opacity() != kOpaque) picture->setOpacity(owner_.opacity());
    if (owner_.color() != kWhite) picture->setColor(owner_.color());
    owner_.addChild(picture, 0);
    // Walks a copy, as setZ may reorder the children.
    for (Node* child : std::vector(owner_.children())) {
      if (child != picture && child->z() == 0) child->setZ(0);
    }
  }
  show(shown_);
}

void StatePictures::show(ControlState state) {
  shown_ = state;
  const Node* wanted = of(state) ? of(state) : of(ControlState::kNormal);
  forEach([wanted](Node& picture) { picture.setVisible(&picture == wanted); });
}

}  // namespace engine
