#pragma once

#include "game/screens/dialogs/Dialog.h"

namespace sweetshop {

// Sends the player to the mini-games for diamonds, and stays open under them. It makes its own entrance.
class BuyDiamondLayer : public Dialog {
 public:
  static BuyDiamondLayer* create() { return make<BuyDiamondLayer>(); }
  BuyDiamondLayer();

  // Hidden: no video pays diamonds.
  Button* getBtnVideoButton() const { return videoButton_; }

 private:
  Button* addSource(std::string_view picture, float height, Callback onTap);
  void MiniGame();
  static void watchVideo();

  Button* videoButton_ = nullptr;
};

}  // namespace sweetshop
