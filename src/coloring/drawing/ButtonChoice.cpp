/*
 * Keeps one button of a group chosen by disabling it and enabling the others. A tap runs
 * setSelectedIndex and then reports the change, whereas a call to setSelectedIndex from code
 * reports nothing. A derived class hands over its buttons first, and then lays them out or selects
 * one.
 */
#include "coloring/drawing/ButtonChoice.h"

namespace sweetshop {

ButtonChoice::ButtonChoice(Size size) {
  Node::setSize(size);
  setAnchor(kCentre);
}

Button* ButtonChoice::plainButton(std::string_view normal, std::string_view selected) {
  return Button::create({.normal = normal, .disabled = selected, .priority = kMenuPriority, .zoom = false});
}

void ButtonChoice::setSelectedIndex(int index) {
  selected_ = index;
  for (int each = 0; each < std::ssize(buttons_); ++each) {
    // An index that matches no button, such as -1, leaves them all enabled.
    buttons_[each]->setEnabled(each != index || !buttons_[each]->background(ControlState::kDisabled));
  }
}

void ButtonChoice::setAllButtons(const std::vector<Button*>& buttons, ControlEvent choosing) {
  for (Button* old : buttons_) old->removeFromParent();
  buttons_.assign(buttons.begin(), buttons.end());
  selected_ = -1;
  for (int index = 0; index < std::ssize(buttons); ++index) {
    addChild(buttons[index]);
    buttons[index]->on(choosing, [this, index] {
      setSelectedIndex(index);
      if (onValueChanged_) onValueChanged_();
    });
  }
}

void ButtonChoice::setLayout(int columns) {
  const auto count = static_cast<int>(buttons_.size());
  // Rounds up, so that a part-filled row counts. Five buttons in two columns make (5 + 1) / 2 = 3
  // rows, and button 4 lands in row 3 - 1 - 2 = 0 from the bottom. The column count must be above
  // zero.
  const int rows = (count + columns - 1) / columns;
  const Size cell{width() / static_cast<float>(columns), height() / static_cast<float>(rows)};
  for (int index = 0; index < count; ++index) {
    const int rowFromBottom = rows - 1 - index / columns;
    buttons_[index]->setPosition(cell.at(static_cast<float>(index % columns), static_cast<float>(rowFromBottom)) +
                                 cell.centre());
  }
}

}  // namespace sweetshop
