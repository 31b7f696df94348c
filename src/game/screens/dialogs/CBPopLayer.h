#pragma once

#include "game/screens/dialogs/Dialog.h"

namespace sweetshop {

// Offers a locked item for diamonds (OK) or for a video (free). The opener decides what unlocking means.
class CBPopLayer : public Dialog {
 public:
  enum class Kind { kCleaningTool, kCookie, kCream, kSmoothie, kCoffee, kCandle, kTopping };

  static CBPopLayer* create() { return make<CBPopLayer>(); }
  CBPopLayer();

  Button* getOKButton() const { return okButton_; }
  Button* getFreeButton() const { return freeButton_; }

  void unlockTool(int price, std::string_view picture, Kind kind);

 private:
  Button* okButton_ = nullptr;
  Button* freeButton_ = nullptr;
};

// The file behind one of the three font names that the boards ask for; empty for any other name.
std::string_view getFont(std::string_view name);

}  // namespace sweetshop
