#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"
#include "kit/widgets/MovableButton.h"

namespace sweetshop {

// A scrolling list of buttons, in which the finger that scrolls does not also press the button that it started on.
class ButtonScrollView : public ScrollView {
 public:
  using Buttons = std::vector<Ref<Pomeli::MovableButton>>;

  using ScrollView::ScrollView;

  // The buttons whose presses a drag calls off.
  const Buttons& getAllButtons() const { return buttons_; }
  void setAllButtons(Buttons buttons) { buttons_ = std::move(buttons); }

  // A button it holds, where one is drawn.
  const Node* touchTargetShowing(const Node& drawn) const override;

  // Follows every finger, also one outside the view: a button may reach beyond it.
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;

 private:
  Buttons buttons_;
};

}  // namespace sweetshop
