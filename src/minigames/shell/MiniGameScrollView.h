#pragma once

#include "kit/widgets/MenuGridView.h"

namespace sweetshop {

class MiniGameScrollView;

class MiniGameScrollViewDelegate {
 public:
  virtual ~MiniGameScrollViewDelegate() = default;
  virtual int numberOfCellInScrollView(MiniGameScrollView* view) = 0;
  virtual int numberOfCellInARow(MiniGameScrollView* view) = 0;
  virtual Size sizeOfCellInScrollView(MiniGameScrollView* view) = 0;
  virtual MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) = 0;
};

// A grid of the menu items that its data source makes.
class MiniGameScrollView : public MenuGridView {
 public:
  static MiniGameScrollView* createWithSize(Size view, Node* container = nullptr) {
    return make<MiniGameScrollView>(view, container);
  }
  // Adds a layer with a grid that fills the window to the running scene, and returns that layer.
  static Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* source);

  using MenuGridView::MenuGridView;

  void setDataSource(MiniGameScrollViewDelegate* source) { source_ = source; }
  void reloadData();

 private:
  MiniGameScrollViewDelegate* source_ = nullptr;
};

}  // namespace sweetshop
