#pragma once

#include "kit/popups/CPPopLayer.h"

namespace sweetshop {

// A screen's button whose priority rivals a pop-up's, but which no touch reaches through one.
class ButtonBehindDialogs : public Button {
 public:
  static ButtonBehindDialogs* create(ButtonSpec spec) { return make<ButtonBehindDialogs>(std::move(spec)); }

  using Button::Button;

  bool onTouchBegan(const Touch& touch) override {
    return !PomeliDraw::CPPopLayer::isAnyShowing() && Button::onTouchBegan(touch);
  }
};

}  // namespace sweetshop
