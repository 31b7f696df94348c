#pragma once

#include "game/screens/dialogs/Dialog.h"

namespace sweetshop {

// Offers coins for diamonds at three rates. The opener does the trade.
class BuyCoinLayer : public Dialog {
 public:
  struct Offer {
    int diamonds;
    int coins;
  };
  using OnOffer = std::function<void(Offer)>;

  static BuyCoinLayer* create(const OnOffer& onOffer) { return make<BuyCoinLayer>(onOffer); }
  explicit BuyCoinLayer(const OnOffer& onOffer);
};

}  // namespace sweetshop
