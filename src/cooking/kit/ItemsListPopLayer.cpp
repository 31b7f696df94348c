/*
 * Builds a window-filling wall with a close button and a scroll view, hidden until show is called.
 * Buttons reach the shelves through reloadData, which also gives them their touch priority.
 */
#include "cooking/kit/ItemsListPopLayer.h"

#include <algorithm>

namespace sweetshop {
namespace {

constexpr auto kPantryWall = "uiall/ui_tcbg.jpg";
constexpr auto kClose = "uiall/ui_bgx.png";

// Lower numbers are served first: the close button, then scrolling, then the items.
constexpr int kClosePriority = -131;
constexpr int kScrollPriority = -130;
// Of the layer and of its items, which register later and so are served first.
constexpr int kGridPriority = -129;

}  // namespace

bool ItemsListPopLayer::init() {
  Sprite* wall = place(this, kPantryWall, {.at = kCentre});
  // The larger ratio covers the window: a picture of 800 by 600 in a window of 1000 by 600 is
  // scaled by 1.25, not 1.
  wall->setScale(std::max(width() / wall->width(), height() / wall->height()));

  closeButton_ = Button::create({.normal = kClose, .priority = kClosePriority, .onTap = [this] { closeAction(); }});
  place(this, closeButton_, {.at = kTopRight, .points = -closeButton_->at(0.7F, 0.6F), .z = 10});

  scrollView_ = place(this, ItemListScrollView::create(size()), {.anchor = kBottomLeft, .z = 100});
  scrollView_->setTouchPriority(kScrollPriority);

  show(false);
  setTouchMode(TouchMode::kSwallow);
  setTouchPriority(kGridPriority);
  setTouchEnabled(true);
  return true;
}

void ItemsListPopLayer::reloadData() {
  for (Pomeli::MovableButton* button : buttons_) button->setTouchPriority(kGridPriority);
  scrollView_->putOnShelves(buttons_, itemsPerRow_, 1.6F);
  // Without buttons, the scroll setting stays as it was.
  if (!buttons_.empty()) scrollView_->setScrollable(scrollView_->contentSize().height > scrollView_->height());
}

}  // namespace sweetshop
