#pragma once

#include "engine/Engine.h"

namespace sweetshop {

struct MenuGrid {
  int count = 0;
  int perRow = 0;
  Size cell;
  Vec2 shift;  // Of every item from its place, in points.
  std::function<MenuItem*(int index)> itemAt;
};

// A vertical scroll view of menu items in a grid, under one spare row. A drag presses none of them, and a grid that
// fits in the view does not scroll.
class MenuGridView : public ScrollView {
 public:
  MenuGridView(Size view, Node* container);

  // Null until a grid is shown.
  Menu* cellsMenu() const { return cells_; }

  bool onTouchBegan(const Touch& touch) override { return scrollable_ && ScrollView::onTouchBegan(touch); }
  void onTouchEnded(const Touch& touch) override;
  void onTouchLost() override;

 protected:
  // Replaces the container by one with the grid's items in `menu`, each hanging from the top of its cell, and shows
  // the top of it.
  void showGrid(const MenuGrid& grid, Menu* menu);
  void setCellsEnabled(bool enabled);

 private:
  void scrollViewDidScroll();

  Ref<Menu> cells_;
  float lastOffsetY_ = 0;
  bool scrollable_ = true;
};

}  // namespace sweetshop
