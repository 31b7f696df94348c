#pragma once

#include "cooking/kit/ChoiceScene.h"
#include "cooking/kit/ToolsBar.h"

namespace sweetshop {

// How a bar that fetched its items page by page would show them.
struct BarPaging {
  int toolsPerPage = 5;
  float heightShare = 0.8F;  // Of an item's height, for its cell.
};

// A step with a bar of cups, plates, creams or candles along the bottom. The screen lays out its dish, adds the bar,
// and shows what was chosen in itemPicked.
class PickerScene : public ChoiceScene {
 public:
  using ChoiceScene::ChoiceScene;

  // The bar's contents as a data source. ToolsBar is handed its items, and asks none of this.
  const ToolsBar::Items& getAllBottomButtons() const { return bar_->getTools(); }
  void setAllBottomButtons(ToolsBar::Items items) { bar_->setTools(std::move(items)); }
  int totalTools() const { return static_cast<int>(getAllBottomButtons().size()); }
  int toolsPerPage() const { return paging_.toolsPerPage; }
  bool isPageType() const { return false; }
  float toolbarSize(const ToolsBar* bar) const { return bar == bar_ ? width() : 0; }
  Node* toolAtIndex(size_t index) const { return getAllBottomButtons()[index]; }
  Size toolContentSizeAtIndex(size_t index) const;

 protected:
  // As the scene opens the bar glides from its end to its start, to show that there is more. The undo button rests
  // clear above its items.
  void addItemBar(const ItemSet& set, float itemScale = 0.8F, BarPaging paging = {});
  void setItemsEnabled(bool enabled);

 private:
  ToolsBar* bar_ = nullptr;
  BarPaging paging_;
};

}  // namespace sweetshop
