#pragma once

#include "game/screens/dialogs/Dialog.h"

namespace sweetshop {

// Shows what a finished order earned. Its OK button takes no touch until the opener allows it.
class AchieveLayer : public Dialog {
 public:
  static AchieveLayer* create() { return make<AchieveLayer>(); }
  AchieveLayer();

  Button* getOKButton() const { return okButton_; }

  // Also records the customer as served, with the order's profit as it stands.
  void setPicture(int earned, int price);

 private:
  Button* okButton_ = nullptr;
};

}  // namespace sweetshop
