/*
 * Lays buttons out on shelves in a vertical scroll view, from the top shelf down, and switches
 * scrolling and buttons together.
 */
#include "kit/widgets/ItemListScrollView.h"

#include <algorithm>
#include <cmath>

namespace sweetshop {
namespace {

constexpr auto kShelf = "ui/ui_tcj.png";

}  // namespace

// `perShelf` is a divisor here and has to be above zero.
void ItemListScrollView::putOnShelves(Buttons buttons, int perShelf, float spacing, float foot) {
  container()->removeAllChildren();
  setAllButtons(std::move(buttons));
  if (getAllButtons().empty()) return;

  float tallest = 0;
  for (const Node* button : getAllButtons()) tallest = std::max(tallest, button->height());
  const Size cellSize{std::floor(width() / static_cast<float>(perShelf)), std::floor(spacing * tallest)};
  // Rounds up: 7 buttons at 3 to a shelf give (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(getAllButtons().size()) + perShelf - 1) / perShelf;
  setContentSize({width(), cellSize.height * static_cast<float>(rows) + foot});
  setOffset(topOffset());

  for (int index = 0; Pomeli::MovableButton * button : getAllButtons()) {
    const int column = index % perShelf;
    // Heights are measured from the bottom, so the first buttons get the highest row: of 3 rows,
    // index 0 has 2 below it and index 6 has none.
    const int rowsBelow = rows - 1 - index / perShelf;
    const Vec2 corner = cellSize.at(static_cast<float>(column), static_cast<float>(rowsBelow)) + Vec2{0, foot};
    Node* cell = place(this, Node::create(), {.points = corner, .z = 1, .tag = index++});
    cell->setSize(cellSize);
    place(cell, button, {.at = kBottomCentre, .anchor = kBottomCentre});
    if (column == 0) place(this, kShelf, {.points = corner, .anchor = Vec2{0, 0.55F}});
  }
}

void ItemListScrollView::setTouchEnabled(bool enabled) {
  setScrollable(enabled);
  for (Pomeli::MovableButton* button : getAllButtons()) {
    button->setTouchEnabled(enabled);
    // Also calls off a press that is under way, as a drag does.
    if (!enabled) button->setEndTouching(true);
  }
}

}  // namespace sweetshop
