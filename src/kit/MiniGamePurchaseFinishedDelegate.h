#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// Hears that the mini-games' unlock panel has taken its diamonds.
class MiniGamePurchaseFinishedDelegate {
 public:
  virtual ~MiniGamePurchaseFinishedDelegate() = default;
  virtual void purchaseFinished(Node* node) = 0;
};

}  // namespace sweetshop
