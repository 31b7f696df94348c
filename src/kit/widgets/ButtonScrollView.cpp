#include "kit/widgets/ButtonScrollView.h"

namespace sweetshop {
namespace {

// Of the window's width.
constexpr float kDragShare = 0.016F;

}  // namespace

bool ButtonScrollView::onTouchBegan(const Touch& touch) {
  ScrollView::onTouchBegan(touch);
  return true;
}

void ButtonScrollView::onTouchMoved(const Touch& touch) {
  ScrollView::onTouchMoved(touch);
  if (distance(touch.startLocation, touch.location) < kDragShare * windowSize().width) return;
  for (Pomeli::MovableButton* button : buttons_) button->setEndTouching(true);
}

}  // namespace sweetshop
