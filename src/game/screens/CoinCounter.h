#pragma once

#include "game/screens/Currency.h"

namespace sweetshop {

// The coin balance, which can jump to a new balance or count its way there.
class CoinCounter : public Amount {
 public:
  static CoinCounter* create(float fontSize) { return make<CoinCounter>(fontSize); }
  explicit CoinCounter(float fontSize);

  // Either ends a count that is still running.
  void showBalance();
  void countToBalance();

 private:
  void show(int coins);

  int shown_ = 0;
};

}  // namespace sweetshop
