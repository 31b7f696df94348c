#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// A menu that lets its touches go on to whatever lies behind it.
class KrMenu : public Menu {
 public:
  static KrMenu* createWithArray(const std::vector<MenuItem*>& items = {}) { return make<KrMenu>(items); }

  explicit KrMenu(const std::vector<MenuItem*>& items) : Menu(items) { setTouchMode(TouchMode::kShare); }

  // An item that is held while the menu leaves the scene keeps its selected look.
  void onTouchLost() override { isRunning() ? Menu::onTouchLost() : forgetTouch(); }
};

}  // namespace sweetshop
