/*
 * Switches a list's scrolling and its buttons' touches on or off together; a button switched off
 * is also marked as done touching.
 */
#include "kit/ItemListScrollView.h"

namespace sweetshop {

void ItemListScrollView::setTouchEnabled(bool enabled) {
  setScrollable(enabled);
  for (Pomeli::MovableButton* button : getAllButtons()) {
    button->setTouchEnabled(enabled);
    if (!enabled) button->setEndTouching(true);
  }
}

}  // namespace sweetshop
