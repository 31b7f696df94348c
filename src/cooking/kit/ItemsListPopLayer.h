#pragma once

#include "kit/widgets/ItemListScrollView.h"

namespace sweetshop {

// Shelves of items that fill the window and block the screen below. Its owner decides what a tap on an item does.
class ItemsListPopLayer : public Layer {
 public:
  using Items = ButtonScrollView::Buttons;

  // It starts hidden.
  static ItemsListPopLayer* create() { return make<ItemsListPopLayer>(); }

  bool init() override;

  // These take effect at the next reloadData.
  const Items& getAllButtons() const { return buttons_; }
  void setAllButtons(Items buttons) { buttons_ = std::move(buttons); }
  void setItemsPerRow(int count) { itemsPerRow_ = count; }
  void reloadData();

  bool getIsOnShowing() const { return isVisible(); }
  void show(bool showing) { setVisible(showing); }
  void closeAction() { show(false); }

  Button* getCloseButton() const { return closeButton_; }
  ItemListScrollView* getScrollView() const { return scrollView_; }

  bool onTouchBegan(const Touch& /*touch*/) override { return isVisible(); }

 private:
  Items buttons_;
  int itemsPerRow_ = 4;
  Button* closeButton_ = nullptr;
  ItemListScrollView* scrollView_ = nullptr;
};

}  // namespace sweetshop
