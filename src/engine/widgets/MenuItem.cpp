/*
 * Keeps one picture for each state of a menu item and shows the one that its two flags call for.
 * setEnabled and setSelected store their flag and then go through showState, while activate runs
 * the callback.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/scene/Sprite.h"

namespace engine {

MenuItem::MenuItem(MenuItemSpec spec) : onTap_(std::move(spec.onTap)) {
  setAnchor(kCentre);
  setPicture(ControlState::kNormal, spec.normal);
  setPicture(ControlState::kSelected, spec.selected);
  setPicture(ControlState::kDisabled, spec.disabled);
}

void MenuItem::setPicture(ControlState state, Node* picture) {
  pictures_.set(state, picture);
  if (!picture) return;
  picture->setAnchor(kBottomLeft);
  // Only the normal picture sets the item's size; removing it leaves the size as it was.
  if (state == ControlState::kNormal) Node::setSize(picture->size());
}

void MenuItem::setPicture(ControlState state, std::string_view picture) {
  setPicture(state, picture.empty() ? nullptr : Sprite::create(picture));
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  showState();
}

void MenuItem::setSelected(bool selected) {
  selected_ = selected;
  showState();
}

void MenuItem::activate() {
  if (!enabled_ || !onTap_) return;
  // The callback may remove this item from its menu, so a reference is held until it returns.
  const Ref<Node> alive = this;
  const Callback callback = onTap_;  // It may replace itself.
  callback();
}

void MenuItem::setOpacity(int opacity) {
  Node::setOpacity(opacity);
  pictures_.forEach([opacity](Node& picture) { picture.setOpacity(opacity); });
}

void MenuItem::setColor(Color color) {
  Node::setColor(color);
  pictures_.forEach([color](Node& picture) { picture.setColor(color); });
}

// Disabled outranks selected. The selected flag is still kept, and shows again once the item is
// enabled.
void MenuItem::showState() {
  if (!enabled_) return pictures_.show(ControlState::kDisabled);
  pictures_.show(selected_ ? ControlState::kSelected : ControlState::kNormal);
}

}  // namespace engine
