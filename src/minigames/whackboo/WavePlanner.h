#pragma once

#include <array>
#include <functional>

#include "engine/core/Random.h"

namespace sweetshop::whackboo {

enum Kind { kCoin, kDoubleCoin, kArmouredCoin, kClock, kBomb, kKindCount };

// How many items of each kind rise together. It may be none at all.
using Wave = std::array<int, kKindCount>;

// Decides what each wave holds. The game goes through stages by the seconds played; each has a table of its own, and
// quotas for the rarer kinds.
class WavePlanner {
 public:
  explicit WavePlanner(std::function<int()> random = engine::randomBits) : random_(std::move(random)) {}

  Wave next(int playSeconds);

 private:
  void stepStage(int stage);
  void beginStage(int stage);

  Wave openingWave();
  Wave armourWave();
  Wave clockWave();
  Wave bombWave();
  Wave rushWave();
  Wave closingWave();

  // Coins only, with as many of the rarer two as the quotas suggest.
  Wave manyCoins(int size, int doubles, int armoured);
  Wave twoCoins();
  Wave oneCoin(int chance) const;

  int remaining(Kind kind) const { return quota_[kind] - placed_[kind]; }
  bool wants(Kind kind) const { return remaining(kind) > 0; }
  int percent() { return random_() % 100; }
  int permille() { return random_() % 1000; }

  std::function<int()> random_;
  int stage_ = 1;
  int confirmedStage_ = 1;
  int wavesInStage_ = 0;
  Wave quota_{};
  Wave placed_{};
};

}  // namespace sweetshop::whackboo
