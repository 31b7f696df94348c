#pragma once

#include "engine/widgets/StatePictures.h"

namespace engine {

// What a menu item is made of. Name only what matters, in this order.
struct MenuItemSpec {
  std::string_view normal;
  std::string_view selected;
  std::string_view disabled;
  Callback onTap;
};

// A choice in a Menu, anchored at its centre and as large as its normal picture. It is selected while a finger is on
// it.
class MenuItem : public Node {
 public:
  static MenuItem* create(MenuItemSpec spec = {}) { return make<MenuItem>(std::move(spec)); }

  explicit MenuItem(MenuItemSpec spec = {});

  // For the states kNormal, kSelected and kDisabled. Pictures stand on the item's lower-left corner.
  Node* picture(ControlState state = ControlState::kNormal) const { return pictures_.of(state); }
  void setPicture(ControlState state, Node* picture);
  void setPicture(ControlState state, std::string_view picture);

  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected);

  // An item has one callback.
  void onTap(Callback callback) { onTap_ = std::move(callback); }
  // Calls it, unless the item is disabled.
  void activate();

  void setOpacity(int opacity) override;
  void setColor(Color color) override;

 private:
  void showState();

  StatePictures pictures_{*this};
  Callback onTap_;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace engine
