#include "cooking/kit/ItemsListPopLayer.h"

#include <algorithm>
#include <cmath>

namespace sweetshop {
namespace {

constexpr auto kPantryWall = "uiall/ui_tcbg.jpg";
constexpr auto kClose = "uiall/ui_bgx.png";
constexpr auto kShelf = "ui/ui_tcj.png";

constexpr int kClosePriority = -131;
constexpr int kScrollPriority = -130;
// Of the layer and of its items, which register later and so are served first.
constexpr int kGridPriority = -129;

}  // namespace

bool ItemsListPopLayer::init() {
  Sprite* wall = place(this, kPantryWall, {.at = kCentre});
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
  scrollView_->container()->removeAllChildren();
  scrollView_->setAllButtons(buttons_);
  if (buttons_.empty()) return;

  float tallest = 0;
  for (const Node* button : buttons_) tallest = std::max(tallest, button->height());
  const Size cellSize{std::floor(width() / static_cast<float>(itemsPerRow_)), std::floor(1.6F * tallest)};
  const int rows = (static_cast<int>(buttons_.size()) + itemsPerRow_ - 1) / itemsPerRow_;
  scrollView_->setContentSize({width(), cellSize.height * static_cast<float>(rows)});
  scrollView_->setOffset(scrollView_->topOffset());
  scrollView_->setScrollable(scrollView_->contentSize().height > scrollView_->height());

  for (int index = 0; Pomeli::MovableButton * button : buttons_) {
    const int column = index % itemsPerRow_;
    const int rowsBelow = rows - 1 - index / itemsPerRow_;
    const Vec2 corner = cellSize.at(static_cast<float>(column), static_cast<float>(rowsBelow));
    Node* cell = place(scrollView_, Node::create(), {.points = corner, .z = 1, .tag = index++});
    cell->setSize(cellSize);
    button->setTouchPriority(kGridPriority);
    place(cell, button, {.at = kBottomCentre, .anchor = kBottomCentre});
    if (column == 0) place(scrollView_, kShelf, {.points = corner, .anchor = Vec2{0, 0.55F}});
  }
}

}  // namespace sweetshop
