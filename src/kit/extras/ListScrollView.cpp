/*
 * Lays out the widgets of a data source in rows inside a vertical scroll area. The source must be
 * set before reloadData, which asks it for all measures and cells anew.
 */
#include "kit/extras/ListScrollView.h"

#include <algorithm>

#include "kit/Layout.h"

namespace sweetshop::lq {
namespace {

constexpr float kLeftMargin = 6 * lq::scale;

}  // namespace

UILayer* ListScrollView::showListScrollView(ListScrollViewInterface* source, Size view) {
  UILayer* layer = UILayer::create();
  layer->setAnchor(kBottomLeft);
  layer->setPositionedByAnchor(true);
  ListScrollView* list = place(layer, create(view), {.anchor = kBottomLeft});
  list->setDataSource(source);
  list->reloadData();
  return layer;
}

void ListScrollView::reloadData() {
  // The source adds its widgets to the list while cellAtIndex runs, so the old ones must go before
  // that.
  removeAllChildren();
  if (!source_) return;
  const Size cell = source_->cellSize(this);
  const int count = source_->cellCount(this);
  const int perRow = source_->cellsPerRow(this);
  // Rounds up: 7 cells at 3 per row make 3 rows. A row size of zero gives no rows, which also
  // keeps the loop below from dividing by it.
  const int rows = count > 0 && perRow > 0 ? (count - 1) / perRow + 1 : 0;
  const auto [topMargin, bottomMargin] = source_->marginSize(this);

  // Never lower than the view, so a short list still starts at the top.
  setContentSize({width(), std::max(static_cast<float>(rows) * cell.height + topMargin + bottomMargin, height())});
  setOffset(topOffset());
  if (rows == 0) return;

  const float top = contentSize().height - topMargin;
  for (int index = 0; index < count; ++index) {
    Node* widget = source_->cellAtIndex(this, index);
    // A gap keeps its place in the grid.
    if (!widget) continue;
    const int row = index / perRow;
    const int column = index % perRow;
    widget->setPosition({kLeftMargin + (static_cast<float>(column) + 0.5F) * cell.width,
                         top - static_cast<float>(row) * cell.height - widget->height() / 2});
  }
}

}  // namespace sweetshop::lq
