#pragma once

#include "desktop/ui/Modal.h"

namespace sweetshop::desktop {

// A board with a title on its ribbon, and buttons along its lower edge.
class Dialog : public Modal {
 protected:
  explicit Dialog(const std::string& title);

  Node* board() const { return board_; }
  void addButton(const std::string& picture, const char* textKey, float x, Callback onTap);

 private:
  Node* board_;
};

class MessageDialog : public Dialog {
 public:
  MessageDialog(const std::string& title, const std::string& text);
};

// Asks whether to leave the game.
class ExitDialog : public Dialog {
 public:
  explicit ExitDialog(Callback leave);
};

}  // namespace sweetshop::desktop
