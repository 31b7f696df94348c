#pragma once

#include "kit/popups/PopUpSlot.h"

namespace sweetshop {

class TitleBarLayer;

enum class Skips { kCharged, kForgiven };

// Takes the recipe out of the stores and has the customer pay: the price, less the value of every step skipped in this
// level. Answers what was paid.
int payForOrder(Skips skips = Skips::kCharged);

// A shower of coins in the middle of the layer, which after a second flies to `target` and vanishes.
void flyCoins(
    Node* layer, Vec2 target, int z, Callback onGone = [] {});

// The order-finished pop-up, with the coins' flight to the title bar. It can be closed after its first second.
class Settlement : public Layer {
 public:
  // Pays for the order and shows the result above everything else in the screen's scene. From then on the screen takes
  // no input, so an order is settled once and only the pop-up leads on.
  static void begin(Node* screen, TitleBarLayer* bar, Skips skips, Callback onClosed);

  Settlement(TitleBarLayer* bar, Callback onClosed);

 private:
  void showResult(int paid);
  void flyCoinsToBar();
  void popLayerClose();

  Ref<TitleBarLayer> bar_;
  Callback onClosed_;
  PopUpSlot dialog_;
};

}  // namespace sweetshop
