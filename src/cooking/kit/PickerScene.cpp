/*
 * Fills a bar along the bottom with the items of a set and glides it open from end to start. The
 * bar is null until addItemBar has run, so the enabling and the data source methods must come
 * after it.
 */
#include "cooking/kit/PickerScene.h"

namespace sweetshop {
namespace {

constexpr int kBarDepth = 10;

}  // namespace

void PickerScene::addItemBar(const ItemSet& set, float itemScale, BarPaging paging) {
  paging_ = paging;
  const ToolsBar::Items items = makeItems(set);
  for (Node* item : items) item->setScale(itemScale);
  bar_ = place(this, ToolsBar::create(), {.at = kBottomCentre, .anchor = kBottomCentre, .z = kBarDepth});
  setAllBottomButtons(items);
  keepUndoAbove(std::vector<Node*>(items.begin(), items.end()));
  bar_->run(after(0.01F, [this] {
    bar_->goToEnd(false);
    bar_->goToBegin(true);
  }));
}

void PickerScene::setItemsEnabled(bool enabled) {
  for (Control* item : bar_->getTools()) item->setEnabled(enabled);
}

Size PickerScene::toolContentSizeAtIndex(size_t index) const {
  const Node* item = toolAtIndex(index);
  // With the default share of 0.8, an item 100 high gets a cell 80 high. The index must be below
  // totalTools, as it is used unchecked.
  return {item->width(), item->height() * paging_.heightShare};
}

}  // namespace sweetshop
