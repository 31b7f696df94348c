#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// A grid's cell that may be locked.
class KrMenuLockItemImage : public MenuItem {
 public:
  static KrMenuLockItemImage* createLockItem(MenuItemSpec spec = {}) {
    return make<KrMenuLockItemImage>(std::move(spec));
  }
  using MenuItem::MenuItem;

  bool isLocked() const { return locked_; }
  void setLocked(bool locked) { locked_ = locked; }

 private:
  bool locked_ = false;
};

}  // namespace sweetshop
