/*
 * Wraps a list of stamps in a drop-down panel. The selection is kept by the list alone, and the
 * panel passes it on and holds one callback for a change of stamp.
 */
#pragma once

#include "coloring/DropDownPanel.h"
#include "coloring/drawing/ButtonChoice.h"

namespace sweetshop {

class DrawStampsListLayer : public ButtonChoice {
 public:
  static DrawStampsListLayer* create(float width, float height) {
    return make<DrawStampsListLayer>(Size{width, height});
  }

  explicit DrawStampsListLayer(Size size);
};

// Offers every stamp. A choice closes it.
class DrawStampsMenu : public DropDownPanel {
 public:
  static DrawStampsMenu* create(int selectedIndex) { return make<DrawStampsMenu>(selectedIndex); }

  explicit DrawStampsMenu(int selectedIndex);

  int getSelectedIndex() const { return stamps_->getSelectedIndex(); }
  // Holds a single callback, so a second call replaces the first.
  void onStampChanged(Callback callback) { onStampChanged_ = std::move(callback); }

 private:
  Ref<DrawStampsListLayer> stamps_;
  Callback onStampChanged_;
};

}  // namespace sweetshop
