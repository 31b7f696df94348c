/*
 * Opens an item picker over the running scene, fills it from a delegate and takes it away again.
 * The pop-up holds a background and the view; the view asks the delegate for its cells, which
 * start tiny and then grow. A tap on the close button tells the delegate, then turns the cells off
 * and has the view's parent removed.
 */
#include "kit/widgets/KrScrollView.h"

#include <algorithm>

#include "kit/KrUtilities.h"
#include "kit/Sounds.h"
#include "kit/widgets/KrMenu.h"

namespace sweetshop {
namespace {

constexpr auto kBackground = "ui_tcbg.jpg";
constexpr auto kClose = "ui_close1.png";
constexpr auto kClosePressed = "ui_close2.png";

constexpr int kPickerDepth = 10;
constexpr float kTinyCell = 0.1F;
constexpr float kGrowSeconds = 0.3F;

}  // namespace

KrUI::KrPopLayer* KrScrollView::showPopupScrollViewWithDelegate(KrScrollViewDelegate* delegate) {
  auto* picker = KrUI::KrPopLayer::create();
  // Otherwise the first touch would close the pop-up, even one meant for a cell.
  picker->setIsSelfDismiss(false);
  KrUtilities::scaleLayerToLeftbottom(picker, kSizeDevice);
  stage().runningScene()->addChild(picker, kPickerDepth);

  Sprite* background = place(picker, kBackground, {.at = kCentre, .z = -999});
  // The larger ratio covers the picker both ways: 1.2 across and 1.5 down give 1.5.
  background->setScale(std::max(picker->width() / background->width(), picker->height() / background->height()));

  // Has the window's proportions at the reference width, so a window twice as tall as wide gives a
  // view twice as tall as wide.
  auto* view = createWithSize({kSizeDevice.width, kSizeDevice.width * windowSize().height / windowSize().width});
  view->setDelegate(delegate);
  // Needs the delegate set first, as it returns at once without one, and has to come before
  // `scaleCellsTo`, which finds no cells until the grid is built.
  view->reloadData();
  place(picker, view, {.anchor = kBottomLeft});
  view->scaleCellsTo(1);
  return picker;
}

void KrScrollView::reloadData() {
  if (!delegate_) return;
  const Size cell = delegate_->sizeOfCellInScrollView(this);
  showGrid({.count = delegate_->numberOfCellInScrollView(this),
            .perRow = delegate_->numberOfCellInARow(this),
            .cell = cell,
            .itemAt = [this](int index) { return delegate_->itemInScrollViewAtIndex(this, index); }},
           KrMenu::createWithArray());
  for (Node* item : cellsMenu()->children()) item->setScale(kTinyCell);

  auto* close =
      MenuItem::create({.normal = kClose, .selected = kClosePressed, .onTap = [this] { removeScrollView(); }});
  // Lies in the container and so scrolls with the cells. Half a cell below the top is the middle
  // of the spare row that `showGrid` leaves there.
  place(container(), KrMenu::createWithArray({close}),
        {.at = kTopLeft, .points = {kSizeDevice.width / 2, -cell.height / 2}});
}

void KrScrollView::removeScrollView() {
  playSubButtonSound();
  if (delegate_) delegate_->clickCloseButtonScrollView();
  removePopScrollView();
}

void KrScrollView::removePopScrollView() {
  setCellsEnabled(false);
  scaleCellsTo(kTinyCell);
  // The close button sits inside the view that is to go, so the removal is left to an action
  // instead of being done within the button's own tap.
  run(call([this] {
    if (parent()) parent()->removeFromParent();
  }));
}

void KrScrollView::scaleCellsTo(float scale) {
  if (!cellsMenu()) return;
  for (Node* cell : cellsMenu()->children()) cell->run(scaleTo(kGrowSeconds, scale));
}

int KrUtilities::getBeginAddLockIndex(KrScrollViewDelegate* delegate, KrScrollView* view, float fraction) {
  // Rounds down: a fraction of 0.25 of 10 cells gives 2, so cells 0 and 1 are free.
  return static_cast<int>(static_cast<float>(delegate->numberOfCellInScrollView(view)) * fraction);
}

}  // namespace sweetshop
