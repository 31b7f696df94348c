/*
 * Scrolls a grid of menu items up and down, and turns the items off once a drag moves it fast
 * enough. `showGrid` builds the content anew, the scroll callback switches the cells off, and the
 * end or loss of the touch switches them on again.
 */
#include "kit/widgets/MenuGridView.h"

#include <cmath>

namespace sweetshop {
namespace {

// A finger that moves the grid further than this at once is scrolling, not pressing.
constexpr float kDragStep = 5;

}  // namespace

MenuGridView::MenuGridView(Size view, Node* container) : ScrollView(view, ScrollDirection::kVertical, container) {
  setTouchPriority(kMenuPriority - 1);
  onScroll([this] { scrollViewDidScroll(); });
}

void MenuGridView::onTouchEnded(const Touch& touch) {
  ScrollView::onTouchEnded(touch);
  setCellsEnabled(true);
}

void MenuGridView::onTouchLost() {
  ScrollView::onTouchLost();
  setCellsEnabled(true);
}

void MenuGridView::showGrid(const MenuGrid& grid, Menu* menu) {
  // With no items to a row the grid counts as empty, which keeps the divisions by `perRow` from
  // being reached.
  const int count = grid.perRow > 0 ? std::max(grid.count, 0) : 0;
  const int rows = count > 0 ? (count - 1) / grid.perRow + 1 : 0;

  // Read before the container is replaced, to carry the old content's width over to the new one.
  const float contentWidth = contentSize().width;
  setContainer(Layer::create());
  setContentSize({contentWidth, static_cast<float>(rows + 1) * grid.cell.height});
  scrollable_ = contentSize().height > height();

  cells_ = place(container(), menu);
  for (int index = 0; index < count; ++index) {
    const int row = index / grid.perRow;
    // Leaves the spare row free at the top: 3 rows of 100 make content 400 high, where row 0 hangs
    // from 300 and row 2 from 100.
    const Vec2 top = grid.cell.at(static_cast<float>(index % grid.perRow) + 0.5F, static_cast<float>(rows - row));
    place(menu, grid.itemAt(index), {.points = top + grid.shift, .anchor = kTopCentre});
  }
  setOffset(topOffset());
}

void MenuGridView::setCellsEnabled(bool enabled) {
  if (!cells_) return;
  cells_->setEnabled(enabled);
  for (Node* child : cells_->children()) {
    if (auto* cell = dynamic_cast<MenuItem*>(child)) cell->setEnabled(enabled);
  }
}

void MenuGridView::scrollViewDidScroll() {
  // The exchange stores the new offset while giving back the old, so the step is the distance
  // since the last call, not since the touch began.
  const float step = offset().y - std::exchange(lastOffsetY_, offset().y);
  if (isDragging() && std::abs(step) > kDragStep) setCellsEnabled(false);
}

}  // namespace sweetshop
