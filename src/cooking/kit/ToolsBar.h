#pragma once

#include "kit/widgets/ButtonScrollView.h"

namespace sweetshop {

class ToolsBarScrollView : public ButtonScrollView {
 public:
  static ToolsBarScrollView* create(Size view) { return make<ToolsBarScrollView>(view); }

  explicit ToolsBarScrollView(Size view) : ButtonScrollView(view, ScrollDirection::kHorizontal) {}

  // Animated, it glides slowly enough for the items to be seen going by.
  void setContentOffset(Vec2 offset, bool animated);
};

// A row of items along the bottom of the screen, which scrolls sideways when they do not fit. Its owner decides what
// a tap on an item does.
class ToolsBar : public Layer {
 public:
  using Items = ButtonScrollView::Buttons;

  static ToolsBar* create() { return make<ToolsBar>(); }

  bool init() override;

  const Items& getTools() const { return tools_; }
  void setTools(Items items);
  ToolsBarScrollView* getScrollView() const { return scrollView_; }

  // A disabled bar swallows every touch on it.
  bool getEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  void goToBegin(bool animated);
  void goToEnd(bool animated);

  // Returns an item that was carried off to its place, and calls off the touch that holds it.
  void pushBackToolAnimated(Pomeli::MovableButton* item, bool animated);

  // A finger that keeps travelling from the first item in view, from `index` on, to the middle of the screen.
  void showHint(float delay, int index);
  void hideHint();

  bool onTouchBegan(const Touch& touch) override;

 private:
  void addCell(Pomeli::MovableButton* item, int index, float x);
  void playHint();

  Items tools_;
  bool enabled_ = true;
  ToolsBarScrollView* scrollView_ = nullptr;
  Sprite* finger_ = nullptr;
  int hintIndex_ = 0;
};

}  // namespace sweetshop
