/*
 * Shows the balance at once or by a tween. Both ways first stop the action under kCountTag, as an
 * old count would go on overwriting the number.
 */
#include "game/screens/CoinCounter.h"

#include <cmath>

#include "game/state/CoinService.h"

namespace sweetshop {
namespace {

constexpr int kCountTag = 21000;
constexpr double kCoinsPerSecond = 20;

}  // namespace

CoinCounter::CoinCounter(float fontSize) : Amount(coinService().getRemainCoins(), {.size = fontSize}) { showBalance(); }

void CoinCounter::showBalance() {
  stopAction(kCountTag);
  show(coinService().getRemainCoins());
}

void CoinCounter::countToBalance() {
  stopAction(kCountTag);
  // Starts from the number on show, so a count that was cut short goes on without a jump.
  const double from = shown_;
  const double change = coinService().getRemainCoins() - from;
  // From 100 to 140 takes 40 / 20 = 2 seconds, and so does the way back.
  run(tween(static_cast<float>(std::abs(change) / kCoinsPerSecond), 0, 1,
            [this, from, change](float progress) { show(static_cast<int>(from + change * progress)); }),
      kCountTag);
}

void CoinCounter::show(int coins) {
  shown_ = coins;
  setAmount(coins);
}

}  // namespace sweetshop
