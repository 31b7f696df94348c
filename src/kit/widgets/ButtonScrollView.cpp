#include "kit/widgets/ButtonScrollView.h"

#include <algorithm>

namespace sweetshop {
namespace {

// Of the window's width.
constexpr float kDragShare = 0.016F;

}  // namespace

const Node* ButtonScrollView::touchTargetShowing(const Node& drawn) const {
  for (const Node* node = &drawn; node; node = node->parent()) {
    if (std::ranges::find(buttons_, node, [](const auto& button) { return button.get(); }) != buttons_.end()) {
      return node;
    }
  }
  return ScrollView::touchTargetShowing(drawn);
}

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
