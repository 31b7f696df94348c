/*
 * Lets the player move through pages laid side by side, with an arrow on either side and a page
 * number that follows the scroll. Offsets run from 0 on the first page down to a negative
 * lastOffset() on the last. Taps go through turnTo and scrolling comes back through
 * scrollViewDidScroll. Both end in enableArrowsFor, and the arrows' enabled state then tells which
 * end has been reached.
 */
#include "coloring/book/Pager.h"

#include <array>

namespace sweetshop {
namespace {

constexpr auto kLeftArrow = "coloring_dzan.png";

constexpr LabelStyle kNumberStyle{.size = 28, .outline = {{107, 62, 38}, 4}};

MenuItem* arrow(bool toTheRight, Callback onTap) {
  MenuItem* item = MenuItem::create({.onTap = std::move(onTap)});
  for (const ControlState state : {ControlState::kNormal, ControlState::kSelected, ControlState::kDisabled}) {
    Sprite* picture = Sprite::create();
    picture->setPicture(kLeftArrow);
    picture->setFlippedX(toTheRight);
    picture->setOpacity(state == ControlState::kNormal ? kOpaque : 128);
    item->setPicture(state, picture);
  }
  return item;
}

}  // namespace

Pager::Pager(ScrollView* view, int pages, const Layout& layout) : view_(view), pages_(pages) {
  // The content size comes before enableArrowsFor(0), because lastOffset() is worked out from it.
  // Two pages in a view 320 wide give 320 - 640 = -320; a single page gives 0, which leaves both
  // arrows disabled.
  view->setContentSize({view->width() * static_cast<float>(pages), view->height()});
  view->onScroll([this] { scrollViewDidScroll(); });

  const float centre = windowSize().width / 2;
  Menu* arrows = place(this, Menu::create(), {.points = {centre, layout.arrowsY}});
  left_ = place(arrows, arrow(false, [this] { turnTo(0); }), {.points = {-layout.arrowsFromCentre, 0}});
  right_ = place(arrows, arrow(true, [this] { turnTo(-view_->width()); }), {.points = {layout.arrowsFromCentre, 0}});
  enableArrowsFor(0);

  number_ = place(this, Label::create("1", kNumberStyle), {.points = {centre - 15, layout.numberY}});
  count_ = place(this, Label::create(format("/%d", pages), kNumberStyle),
                 {.points = {centre - 4, layout.numberY}, .anchor = kCentreLeft});
}

float Pager::riseToClear(const Rect& box, float gap) const {
  const std::array<Rect, 4> controls{left_->worldBox(), right_->worldBox(), number_->worldBox(), count_->worldBox()};
  return engine::riseToClear(box, controls, gap);
}

// The arrows are set for the target at once, before the view starts to move there.
void Pager::turnTo(float offset) {
  enableArrowsFor(offset);
  view_->scrollTo({offset, 0});
}

void Pager::enableArrowsFor(float offset) {
  left_->setEnabled(offset < 0);
  right_->setEnabled(offset > lastOffset());
}

void Pager::scrollViewDidScroll() {
  enableArrowsFor(view_->offset().x);
  // With both arrows enabled the view is between its ends, so the number stays as it was until an
  // end is reached.
  if (left_->isEnabled() && right_->isEnabled()) return;

  const std::string page = std::to_string(left_->isEnabled() ? pages_ : 1);
  if (page == number_->text()) return;
  number_->setText(page);
  // A pulse still running is stopped and its scale undone, or the new one would start from an
  // enlarged number.
  number_->stopAllActions();
  number_->setScale(1);
  number_->run(sequence(scaleTo(0.15F, 1.5F), scaleTo(0.15F, 1)));
}

}  // namespace sweetshop
