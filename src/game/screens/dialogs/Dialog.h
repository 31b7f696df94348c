#pragma once

#include "engine/Engine.h"

namespace sweetshop {

struct ButtonLook {
  std::string_view normal;
  std::string_view pressed;
  bool zoom = false;
};

// The content of a pop-up: a board, and buttons on it that the opener wires. It neither shows nor closes itself.
class Dialog : public Layer {
 public:
  // Ahead of the pop-up host, which is served at the same priority but registers first.
  static constexpr int kButtonPriority = -128;

  Button* getCancleButton() const { return cancelButton_; }

 protected:
  explicit Dialog(std::string_view board, int buttonPriority = kButtonPriority)
      : board_(place(this, board, {.at = kCentre})), buttonPriority_(buttonPriority) {}

  Button* addButton(const ButtonLook& look, const Placement& placement) {
    return place(board_,
                 Button::create(
                     {.normal = look.normal, .pressed = look.pressed, .priority = buttonPriority_, .zoom = look.zoom}),
                 placement);
  }

  static constexpr ButtonLook kCloseLook{"ui/ui_gb_1.png", "ui/ui_gb_2.png"};
  static constexpr ButtonLook kCancelLook{"ui/ui_gb_3.png", "ui/ui_gb_4.png"};
  static constexpr ButtonLook kPlainCancelLook{"ui/ui_ui_cancel.png"};

  Sprite* const board_;
  Button* cancelButton_ = nullptr;

 private:
  int buttonPriority_;
};

}  // namespace sweetshop
