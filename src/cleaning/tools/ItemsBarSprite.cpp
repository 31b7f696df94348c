/*
 * Lays out a page of items in equal slots and lets an item glide back to its own. reloadData fills
 * items_ from the delegate, which must be set before it. getItemAtIndex and pushBackToolAnimated
 * then rely on a position in items_ being the slot number.
 */
#include "cleaning/tools/ItemsBarSprite.h"

#include <algorithm>

namespace sweetshop {
namespace {

constexpr int kBlockerPriority = -1128;
constexpr int kGlideTag = 222222;

}  // namespace

ItemsBarSprite::ItemsBarSprite(Size size) {
  setSize(size);
  setAnchor(kCentre);
  setPositionedByAnchor(true);
  setTouchMode(TouchMode::kSwallow);
  setTouchPriority(kBlockerPriority);
  setTouchEnabled(true);
}

void ItemsBarSprite::reloadData() {
  for (Ref<Node>& item : items_) discard(item);
  items_.clear();
  for (int slot = 0; slot < itemsPerPage_; ++slot) {
    Node* item = delegate_->itemsBarItemAtIndex(this, currentIndex_ + slot);
    if (item) place(this, item, {.points = slotCentre(slot)});
    // A null item is stored too, so that later items keep their slot numbers.
    items_.emplace_back(item);
  }
}

Node* ItemsBarSprite::getItemAtIndex(int index) {
  // An index below the first one has gone round the ring: with 10 items and index 8 in the first
  // slot, index 0 is in slot 0 - 8 + 10 = 2.
  const int slot = index - currentIndex_ + (index < currentIndex_ ? allItemsCount_ : 0);
  if (slot >= 0 && slot < std::ssize(items_)) return items_[static_cast<size_t>(slot)];
  return delegate_->itemsBarItemAtIndex(this, index);
}

void ItemsBarSprite::getItemAnimatiom(int index) {
  if (Node* item = getItemAtIndex(index)) {
    item->run(forever(sequence(repeat(2, sequence(scaleTo(0.2F, 1.3F), scaleTo(0.1F, 1))), delay(0.5F))));
  }
}

void ItemsBarSprite::pushBackToolAnimated(Node* tool) {
  const auto slot = std::ranges::find(items_, tool, &Ref<Node>::get);
  if (slot == items_.end()) return tool->removeFromParent();
  // Ends an earlier glide, so that two moves do not pull at the tool together.
  tool->stopAction(kGlideTag);
  tool->run(moveTo(0.3F, slotCentre(slot - items_.begin())), kGlideTag);
}

Vec2 ItemsBarSprite::slotCentre(std::ptrdiff_t slot) const {
  // Three slots have their centres at 1/6, 1/2 and 5/6 of the width.
  return at((static_cast<float>(slot) + 0.5F) / static_cast<float>(itemsPerPage_), 0.5F);
}

}  // namespace sweetshop
