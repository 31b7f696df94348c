#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// The two arrows and the page number that go with a scroll view of pages side by side.
class Pager : public Node {
 public:
  struct Layout {
    float arrowsFromCentre = 0;
    float arrowsY = 0;
    float numberY = 0;
  };

  // The pages are as wide as the view. It is laid out for a parent that fills the window.
  static Pager* create(ScrollView* view, int pages, const Layout& layout) { return make<Pager>(view, pages, layout); }

  Pager(ScrollView* view, int pages, const Layout& layout);
  ~Pager() override { view_->onScroll({}); }

  // How far a box in the window has to rise to stand that gap above whichever of the arrows and the page number it
  // meets; 0 when it meets none.
  float riseToClear(const Rect& box, float gap) const;

 private:
  float lastOffset() const { return view_->width() - view_->contentSize().width; }
  void turnTo(float offset);
  void enableArrowsFor(float offset);
  void scrollViewDidScroll();

  Ref<ScrollView> view_;
  int pages_;
  Ref<MenuItem> left_;
  Ref<MenuItem> right_;
  Ref<Label> number_;
  Ref<Label> count_;
};

}  // namespace sweetshop
