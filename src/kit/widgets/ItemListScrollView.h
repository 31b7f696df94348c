#pragma once

#include "kit/widgets/ButtonScrollView.h"

namespace sweetshop {

// Shelves of buttons that scroll up and down.
class ItemListScrollView : public ButtonScrollView {
 public:
  static ItemListScrollView* create(Size view) { return make<ItemListScrollView>(view); }

  explicit ItemListScrollView(Size view) : ButtonScrollView(view, ScrollDirection::kVertical) {}

  // Replaces what it holds, and shows the top shelf. Shelves are `spacing` times the tallest button apart. Below the
  // lowest, `foot` points stay empty, so that scrolling to the end brings it clear of whatever covers the view's foot.
  void putOnShelves(Buttons buttons, int perShelf, float spacing, float foot = 0);

  // Switches the buttons too.
  void setTouchEnabled(bool enabled) override;
  // Switches the scrolling alone.
  void setScrollable(bool scrollable) { ButtonScrollView::setTouchEnabled(scrollable); }
};

}  // namespace sweetshop
