#pragma once

#include "coloring/Looks.h"

namespace sweetshop {

// Buttons in a pop-up, of which one is chosen. That one is disabled, and its disabled look is the selected look.
class ButtonChoice : public Node {
 public:
  // Called after the player has chosen.
  void onValueChanged(Callback callback) { onValueChanged_ = std::move(callback); }

  int getSelectedIndex() const { return selected_; }
  void setSelectedIndex(int index);

 protected:
  explicit ButtonChoice(Size size);

  // One with no selected look is never disabled, so it takes a tap also while it is the chosen one.
  static Button* plainButton(std::string_view normal, std::string_view selected = {});

  // Replaces the buttons. None is chosen until setSelectedIndex.
  void setAllButtons(const std::vector<Button*>& buttons, ControlEvent choosing = ControlEvent::kDown);
  // Spreads the buttons evenly over the node, in rows from the top.
  void setLayout(int columns);
  Button* button(int index) const { return buttons_[index]; }

 private:
  std::vector<Ref<Button>> buttons_;
  int selected_ = -1;
  Callback onValueChanged_;
};

}  // namespace sweetshop
