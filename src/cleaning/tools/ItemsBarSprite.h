#pragma once

#include <vector>

#include "engine/Engine.h"

namespace sweetshop {

class ItemsBarSprite;

class ItemsBarSpriteDelegate {
 public:
  // A new node for that index.
  virtual Node* itemsBarItemAtIndex(ItemsBarSprite* bar, int index) = 0;

 protected:
  ~ItemsBarSpriteDelegate() = default;
};

// A page of a ring of items in equal slots, to which an item that was carried off glides back.
class ItemsBarSprite : public Layer {
 public:
  static ItemsBarSprite* createWithSize(Size size) { return make<ItemsBarSprite>(size); }
  explicit ItemsBarSprite(Size size);

  void setDelegate(ItemsBarSpriteDelegate* delegate) { delegate_ = delegate; }
  void setAllItemsCount(int count) { allItemsCount_ = count; }
  void setItemsPerPage(int count) { itemsPerPage_ = count; }
  // Of the item in the first slot.
  void setCurrentIndex(int index) { currentIndex_ = index; }
  void reloadData();

  // For an index that is not on the page, a new node that is in no slot.
  Node* getItemAtIndex(int index);
  // The item pulses until its actions are stopped.
  void getItemAnimatiom(int index);
  // A node that has no slot is removed instead.
  void pushBackToolAnimated(Node* tool);

  // A disabled bar swallows every touch on it.
  bool getEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool onTouchBegan(const Touch& touch) override { return !enabled_ && covers(touch.location); }

 private:
  Vec2 slotCentre(std::ptrdiff_t slot) const;

  ItemsBarSpriteDelegate* delegate_ = nullptr;
  int allItemsCount_ = 0;
  int itemsPerPage_ = 3;
  int currentIndex_ = 0;
  bool enabled_ = true;
  std::vector<Ref<Node>> items_;
};

}  // namespace sweetshop
