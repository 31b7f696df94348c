/*
 * Scrolls a list of buttons and calls off their presses once the finger has strayed far enough
 * from where it went down.
 */
#include "kit/widgets/ButtonScrollView.h"

#include <algorithm>

namespace sweetshop {
namespace {

// Of the window's width.
constexpr float kDragShare = 0.016F;

}  // namespace

const Node* ButtonScrollView::touchTargetShowing(const Node& drawn) const {
  const auto button = std::ranges::find_if(buttons_, [&](const auto& each) { return drawn.isOrIsIn(*each); });
  return button != buttons_.end() ? button->get() : ScrollView::touchTargetShowing(drawn);
}

bool ButtonScrollView::onTouchBegan(const Touch& touch) {
  ScrollView::onTouchBegan(touch);
  return true;
}

void ButtonScrollView::onTouchMoved(const Touch& touch) {
  ScrollView::onTouchMoved(touch);
  // Measured from the start of the touch, so a slow drag adds up. In a window 1000 points wide the
  // limit is 16.
  if (distance(touch.startLocation, touch.location) < kDragShare * windowSize().width) return;
  for (Pomeli::MovableButton* button : buttons_) button->setEndTouching(true);
}

}  // namespace sweetshop
