#pragma once

#include "kit/PopUpSlot.h"

namespace sweetshop {

class TitleBarLayer;

// Takes the recipe out of the stores and has the customer pay: the price, less the value of every step skipped in this
// level. Answers what was paid.
int payForOrder();

// The order-finished pop-up, with the coins' flight to the title bar. It can be closed after its first second.
class Settlement : public Layer {
 public:
  // Pays for the order and shows the result above everything else in the screen's scene. From then on the screen takes
  // no input, so an order is settled once and only the pop-up leads on.
  static void begin(Node* screen, TitleBarLayer* bar, Callback onClosed);

  Settlement(TitleBarLayer* bar, Callback onClosed);

 private:
  void showResult(int paid);
  void flyCoins();
  void popLayerClose();

  Ref<TitleBarLayer> bar_;
  Callback onClosed_;
  PopUpSlot dialog_;
};

}  // namespace sweetshop
