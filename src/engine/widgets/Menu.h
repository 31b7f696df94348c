#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

inline constexpr int kMenuPriority = -128;

// Takes the touches for the menu items that are its children, one finger at a time. A new menu stands at the window's
// centre; place(parent, Menu::create()) puts it at its parent's origin.
class Menu : public Layer {
 public:
  static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }

  explicit Menu(const std::vector<MenuItem*>& items = {});

  // A disabled menu looks the same, and calls no item.
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  // These centre the items on the menu's position: from left to right, and from top to bottom.
  void alignInRow(float padding);
  void alignInColumn(float padding);

  // The item that a finger at this point of the window would select, or null: of several whose boxes hold it, the
  // one seen on top there.
  MenuItem* itemAt(Vec2 world) const;

  const Node* touchTargetAt(Vec2 world) const override { return itemAt(world); }
  const Node* touchTargetShowing(const Node& drawn) const override;

  void setOpacity(int opacity) override;
  void setColor(Color color) override;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void onTouchLost() override;

 protected:
  // Leaves the item under the finger as it looks.
  void forgetTouch();

 private:
  void align(Vec2 direction, float padding);
  void select(MenuItem* item);

  std::optional<int> finger_;
  Ref<MenuItem> selected_;
  bool enabled_ = true;
};

}  // namespace engine
