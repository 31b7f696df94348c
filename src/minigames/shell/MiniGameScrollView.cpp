#include "minigames/shell/MiniGameScrollView.h"

#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop {

Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* source) {
  Layer* layer = place(stage().runningScene(), Layer::create(), {.z = 1});
  // On a window wider than the design's shape it stands in the middle, as the rest of the game does.
  MiniGameUtil::scaleLayerToMiddleBottom(layer);

  MiniGameScrollView* view = createWithSize(windowSize() * (kMiniGameSizeDevice.width / windowSize().width));
  view->setDataSource(source);
  view->reloadData();
  place(layer, view, {.anchor = kBottomLeft});
  return layer;
}

void MiniGameScrollView::reloadData() {
  if (!source_) return;
  showGrid({.count = source_->numberOfCellInScrollView(this),
            .perRow = source_->numberOfCellInARow(this),
            .cell = source_->sizeOfCellInScrollView(this),
            .shift = kMiniGameSizeDevice.at(0.02F, 0.2F),
            .itemAt = [this](int index) { return source_->itemInScrollViewAtIndex(this, index); }},
           Menu::create());
}

}  // namespace sweetshop
