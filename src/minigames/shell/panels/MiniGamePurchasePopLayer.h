#pragma once

#include "kit/MiniGamePurchaseFinishedDelegate.h"
#include "minigames/shell/panels/MiniGamePanel.h"

namespace sweetshop {

// Offers to unlock something for diamonds, or to go and earn some. The delegate, if any, hears of a purchase.
class MiniGamePurchasePopLayer : public MiniGamePanel {
 public:
  static Scene* scene(int price, MiniGamePurchaseFinishedDelegate* delegate) {
    return Scene::with(make<MiniGamePurchasePopLayer>(price, delegate));
  }

  MiniGamePurchasePopLayer(int price, MiniGamePurchaseFinishedDelegate* delegate);

  void close();

 private:
  void playCallback();
  void unlockCallback();

  int price_;
  MiniGamePurchaseFinishedDelegate* delegate_;
};

}  // namespace sweetshop
