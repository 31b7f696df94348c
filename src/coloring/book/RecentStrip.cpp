/*
 * Keeps the choices in an array with slot_ marking the current one, and mirrors both in each row
 * of items. A tap goes through setCurrent, which updates the array and redraws, and then reports
 * the choice.
 */
#include "coloring/book/RecentStrip.h"

#include <algorithm>

namespace sweetshop {
namespace {

constexpr auto kTray = "coloring/ui/coloring_xlt.png";

}  // namespace

RecentStrip::RecentStrip(const Choices& recent, ChoiceCallback onChoice)
    : recent_(recent), onChoice_(std::move(onChoice)) {
  Node::setSize(pictureSize(kTray));
  place(this, kTray, {.at = kCentre, .z = -999});
}

void RecentStrip::setCurrent(int index) {
  // A choice already on the strip keeps its place. With {3, 7, 1, 9, 4}, choosing 7 just moves
  // slot_ to 1, while choosing 8 gives {8, 3, 7, 1, 9} with slot_ at 0.
  slot_ = std::ranges::find(recent_, index) - recent_.begin();
  if (slot_ == kSlots) {
    std::shift_right(recent_.begin(), recent_.end(), 1);
    slot_ = 0;
    recent_[slot_] = index;
  }
  refresh();
}

Menu* RecentStrip::addRow(const std::function<PDChangeColorMenuItem*()>& makeItem, float spacing, Vec2 offset) {
  Menu* menu = place(this, Menu::create(), {.at = kCentre, .points = offset, .z = -998});
  auto& row = rows_.emplace_back();
  for (size_t slot = 0; slot < kSlots; ++slot) {
    row[slot] = place(menu, makeItem());
    row[slot]->onTap([this, slot] {
      // The slot is looked up at the time of the tap, since its choice changes as others join.
      setCurrent(recent_[slot]);
      if (onChoice_) onChoice_(current());
    });
  }
  menu->alignInRow(spacing);
  // This reaches the pure virtual show(), so rows must be added by a derived class, not by this
  // constructor.
  refresh();
  return menu;
}

void RecentStrip::refresh() {
  for (const auto& row : rows_) {
    for (size_t slot = 0; slot < kSlots; ++slot) {
      show(*row[slot], recent_[slot]);
      slot == slot_ ? row[slot]->selected() : row[slot]->unselected();
    }
  }
}

}  // namespace sweetshop
