#pragma once

#include "engine/Engine.h"
#include "engine/widgets/ScrollWidget.h"

namespace sweetshop::lq {

class ListScrollView;

// What a list shows. It must outlive the list.
class ListScrollViewInterface {
 public:
  virtual ~ListScrollViewInterface() = default;

  virtual int cellCount(ListScrollView* list) = 0;
  virtual int cellsPerRow(ListScrollView* list) = 0;
  // The width is the top margin, and the height the bottom one.
  virtual Size marginSize(ListScrollView* list) = 0;
  virtual Size cellSize(ListScrollView* list) = 0;
  // A widget that the source has added to the list, or null for a gap.
  virtual Node* cellAtIndex(ListScrollView* list, int index) = 0;
};

class UILayer : public TouchGroup {
 public:
  static UILayer* create() { return make<UILayer>(); }
};

// A grid of widgets that is filled from the top and scrolls up and down.
class ListScrollView : public ScrollWidget {
 public:
  static ListScrollView* create(Size view = {}) { return make<ListScrollView>(view); }
  // A filled list at the origin of a layer that brings it its touches.
  static UILayer* showListScrollView(ListScrollViewInterface* source, Size view);

  explicit ListScrollView(Size view) : ScrollWidget(view, ScrollDirection::kVertical) {}

  void setDataSource(ListScrollViewInterface* source) { source_ = source; }
  void reloadData();

 private:
  ListScrollViewInterface* source_ = nullptr;
};

}  // namespace sweetshop::lq
