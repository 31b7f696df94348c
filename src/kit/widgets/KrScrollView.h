#pragma once

#include "kit/popups/KrPopLayer.h"
#include "kit/widgets/MenuGridView.h"

namespace sweetshop {

class KrScrollView;

// Where a KrScrollView gets its cells. It has to outlive the view.
class KrScrollViewDelegate {
 public:
  virtual ~KrScrollViewDelegate() = default;

  virtual int numberOfCellInScrollView(KrScrollView* view) = 0;
  virtual int numberOfCellInARow(KrScrollView* view) = 0;
  virtual Size sizeOfCellInScrollView(KrScrollView* view) = 0;
  virtual MenuItem* itemInScrollViewAtIndex(KrScrollView* view, int index) = 0;
  virtual void clickCloseButtonScrollView() = 0;
};

// An item picker: a scrolling grid of a delegate's menu items under a close button.
class KrScrollView : public MenuGridView {
 public:
  static KrScrollView* createWithSize(Size view, Node* container = nullptr) {
    return make<KrScrollView>(view, container);
  }
  // Opens one over the whole running scene, and returns the pop-up that holds it.
  static KrUI::KrPopLayer* showPopupScrollViewWithDelegate(KrScrollViewDelegate* delegate);

  using MenuGridView::MenuGridView;

  void setDelegate(KrScrollViewDelegate* delegate) { delegate_ = delegate; }
  // Builds the grid anew, with the cells still tiny: the pop-up lets them grow.
  void reloadData();

  // The close button's action.
  void removeScrollView();
  // Removes the view's parent at the next step.
  void removePopScrollView();

 private:
  void scaleCellsTo(float scale);

  KrScrollViewDelegate* delegate_ = nullptr;
};

namespace KrUtilities {

// The first cell that is locked when that fraction of them is free.
int getBeginAddLockIndex(KrScrollViewDelegate* delegate, KrScrollView* view, float fraction);

}  // namespace KrUtilities

}  // namespace sweetshop
