/*
 * Picks the contents of each wave by weighted random draws. next() turns the seconds played into a
 * stage, lets stepStage() renew the quotas when a stage begins, calls that stage's table and adds
 * the result to placed_. The tables ask wants() and remaining(), which compare quota_ with
 * placed_, but some rows are fixed and can go past a quota. Wave braces list coins, double coins,
 * armoured coins, clocks and bombs in that order, so {2, 1, 0, 0, 1} is two coins, a double coin
 * and a bomb.
 */
#include "minigames/whackboo/WavePlanner.h"

#include <initializer_list>

namespace sweetshop::whackboo {
namespace {

constexpr int kLastStagedSecond = 55;

struct Odds {
  int upTo;
  Wave wave;
};

// The first wave whose bound the draw does not exceed.
Wave pick(int draw, std::initializer_list<Odds> table) {
  for (const Odds& odds : table) {
    if (draw <= odds.upTo) return odds.wave;
  }
  return {};
}

// Stage 2 is the first five seconds; each later one lasts ten.
int stageAt(int seconds) { return (seconds + 24) / 10; }

bool within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

Wave WavePlanner::next(int playSeconds) {
  // Second 0 and those after 55 use the closing table and leave the stage and its quotas as they
  // are.
  const bool staged = within(playSeconds, 1, kLastStagedSecond);
  if (staged) stepStage(stageAt(playSeconds));

  constexpr std::array kTables{&WavePlanner::openingWave, &WavePlanner::armourWave, &WavePlanner::clockWave,
                               &WavePlanner::bombWave,    &WavePlanner::rushWave,   &WavePlanner::closingWave};
  const Wave wave = std::invoke(staged ? kTables[stageAt(playSeconds) - 2] : kTables.back(), this);
  for (size_t kind = 0; kind < wave.size(); ++kind) placed_[kind] += wave[kind];
  return wave;
}

// The first wave of a stage begins it and the second confirms it. A stage can begin only straight
// after the one before it, and only if that one was confirmed; otherwise the old quotas stay in
// force while next() still picks the table by time.
void WavePlanner::stepStage(int stage) {
  if (stage_ == stage - 1 && confirmedStage_ == stage_) {
    beginStage(stage);
  } else if (stage_ == stage) {
    confirmedStage_ = stage;
  }
  ++wavesInStage_;
}

void WavePlanner::beginStage(int stage) {
  stage_ = stage;
  wavesInStage_ = 0;
  // A quota of -1 makes wants() false for the kinds that the stage does not set.
  quota_.fill(-1);
  placed_ = {};
  if (stage <= 4) quota_[kDoubleCoin] = 3 + random_() % 3;
  if (stage == 3 || stage == 4) quota_[kArmouredCoin] = 1 + random_() % 3;
  if (stage == 4 || stage == 6) quota_[kClock] = 1;
  if (stage == 5) quota_[kBomb] = 1 + random_() % 3;
  if (stage == 6) {
    quota_[kBomb] = 2 + random_() % 3;
    quota_[kArmouredCoin] = random_() % 4;
  }
  if (stage == 7) quota_[kBomb] = 3 + random_() % 2;
}

Wave WavePlanner::openingWave() {
  const int size = permille() >= 650 ? 2 : 1;
  // With a size of 1 this is a lone double coin.
  if (wants(kDoubleCoin) && percent() <= 49) return {size - 1, 1};
  if (size == 2 && remaining(kDoubleCoin) >= 2 && percent() <= 29) return {0, 2};
  return {size};
}

Wave WavePlanner::armourWave() {
  const int draw = permille();
  // The current wave is already counted, so five double coins left give 5 * 5 / 10 = 2 in the
  // first wave, and the share is down to 0 by the sixth.
  const auto share = [this](Kind kind) { return (6 - wavesInStage_) * remaining(kind) / 10; };
  if (draw <= 350) return manyCoins(3, share(kDoubleCoin), share(kArmouredCoin));
  return draw <= 683 ? twoCoins() : oneCoin(percent());
}

Wave WavePlanner::clockWave() {
  const int draw = permille();
  if (draw >= 631) {
    const int chance = percent();
    // While a clock is wanted, only chances from 50 up reach oneCoin().
    return wants(kClock) && chance <= 49 ? Wave{0, 0, 0, 1} : oneCoin(chance);
  }
  const int size = draw <= 52 ? 4 : draw <= 262 ? 3 : 2;
  if (wants(kClock) && percent() <= 49) return {size - 1, 0, 0, 1};
  return size == 2 ? twoCoins() : manyCoins(size, remaining(kDoubleCoin) / 2, remaining(kArmouredCoin) / 2);
}

Wave WavePlanner::bombWave() {
  // The draw sets the size: four items up to 52, three up to 157, two up to 631 and one above. The
  // chance then picks the mix.
  const int draw = permille();
  const int chance = percent();
  if (!wants(kBomb)) {
    if (draw <= 52) return pick(chance, {{39, {2, 1, 1}}, {59, {3, 0, 1}}, {79, {3, 1}}, {99, {0, 3, 1}}});
    if (draw <= 157) return pick(chance, {{29, {1, 1, 1}}, {49, {2, 0, 1}}, {69, {2, 1}}, {99, {0, 2, 1}}});
    if (draw <= 631) return pick(chance, {{32, {0, 1, 1}}, {65, {1, 0, 1}}, {99, {1, 1}}});
    return pick(chance, {{32, {1}}, {65, {0, 0, 1}}, {99, {0, 1}}});
  }
  if (draw <= 52) {
    return pick(chance, {{29, {3, 0, 0, 0, 1}}, {59, {2, 1, 0, 0, 1}}, {79, {1, 1, 1, 0, 1}}, {99, {0, 3, 1}}});
  }
  if (draw >= 632) return pick(chance, {{49, {0, 0, 0, 0, 1}}, {65, {0, 0, 1}}, {99, {0, 1}}});
  if (percent() <= 49) return {draw <= 157 ? 2 : 1, 0, 0, 0, 1};
  if (draw <= 157) return pick(chance, {{59, {1, 1, 0, 0, 1}}, {79, {0, 1, 1, 0, 1}}, {99, {0, 2, 1}}});
  return pick(chance, {{59, {0, 1, 0, 0, 1}}, {79, {0, 0, 1, 0, 1}}, {99, {1, 1}}});
}

Wave WavePlanner::rushWave() {
  const int draw = permille();
  const int chance = percent();
  const int size = draw <= 435 ? 4 : draw <= 819 ? 3 : draw <= 973 ? 2 : 1;
  if ((wants(kClock) || wants(kBomb)) && chance <= 49) {
    const int bombs = wants(kBomb) ? 1 : 0;
    // In a wave of one the bomb goes first and the clock waits; a wave of four with both becomes
    // {2, 0, 0, 1, 1}.
    const int clocks = wants(kClock) && size > bombs ? 1 : 0;
    return {size - clocks - bombs, 0, 0, clocks, bombs};
  }

  // If a clock or a bomb is still wanted, the chance is at least 50 here, so the rows with a bound
  // of 39 cannot come up.
  const int armoured = remaining(kArmouredCoin);
  if (armoured <= 0) {
    if (size == 4) return pick(chance, {{39, {3, 1}}, {79, {2, 2}}, {89, {1, 3}}, {99, {4}}});
    if (size == 3) return pick(chance, {{39, {2, 1}}, {89, {1, 2}}, {99, {3}}});
    if (size == 2) return pick(chance, {{39, {1, 1}}, {99, {0, 2}}});
    return pick(chance, {{59, {0, 1}}, {79, {1}}, {99, {0, 1}}});
  }
  if (size == 4) return pick(chance, {{39, {2, 1, 1}}, {79, {4 - armoured, 0, armoured}}, {99, {3, 0, 1}}});
  if (size == 3) return pick(chance, {{59, {1, 1, 1}}, {79, {3 - armoured, 0, armoured}}, {99, {2, 0, 1}}});
  if (size == 2) return pick(chance, {{59, {1, 0, 1}}, {99, {0, 1, 1}}});
  return pick(chance, {{69, {0, 0, 1}}, {99, {1}}});
}

Wave WavePlanner::closingWave() {
  const int draw = permille();
  const int chance = percent();
  if (wants(kBomb)) {
    if (draw <= 567) return pick(chance, {{49, {3, 0, 0, 0, 1}}, {79, {2, 1, 0, 0, 1}}, {89, {1, 1, 2}}, {99, {4}}});
    if (draw <= 794) return pick(chance, {{49, {2, 0, 0, 0, 1}}, {79, {1, 1, 0, 0, 1}}, {89, {0, 1, 2}}, {99, {3}}});
    if (draw <= 930) return pick(chance, {{49, {1, 0, 0, 0, 1}}, {69, {0, 1, 0, 0, 1}}, {99, {1, 1}}});
    return pick(chance, {{49, {0, 0, 0, 0, 1}}, {69, {0, 1}}, {99, {0, 0, 1}}});
  }
  if (draw <= 567) return pick(chance, {{49, {1, 2, 1}}, {79, {2, 1, 1}}, {89, {1, 1, 2}}, {99, {4}}});
  if (draw <= 794) return pick(chance, {{39, {0, 2, 1}}, {69, {1, 1, 1}}, {89, {0, 1, 2}}, {99, {3}}});
  if (draw <= 930) return pick(chance, {{42, {1, 0, 1}}, {65, {0, 1, 1}}, {99, {1, 1}}});
  return pick(chance, {{42, {1}}, {65, {0, 1}}, {99, {0, 0, 1}}});
}

Wave WavePlanner::manyCoins(int size, int doubles, int armoured) {
  if (!wants(kDoubleCoin) && !wants(kArmouredCoin)) return {size};
  if (doubles + armoured == 3) return {};

  const int chance = percent();
  if (doubles + armoured > 3) {
    if (chance <= 39) return {1, 1, 1};
    // The range keeps the number of plain coins from going below zero, as the callers pass a size
    // of 3 or 4.
    if (chance <= 59 && within(doubles, 1, 3)) return {size - doubles, doubles};
    if (chance <= 79 && within(armoured, 1, 3)) return {size - armoured, 0, armoured};
    return armoured > 0 ? Wave{size - 1, 0, 1} : Wave{size - 1, 1};
  }
  if (chance <= 39 && within(doubles, 1, 2)) return {size - doubles, doubles};
  if (chance <= 79 && within(armoured, 1, 2)) return {size - armoured, 0, armoured};
  return wants(kDoubleCoin) && wants(kArmouredCoin) ? Wave{size - 2, 1, 1} : Wave{size};
}

Wave WavePlanner::twoCoins() {
  // The percent draw is made only when both kinds are wanted.
  if (wants(kDoubleCoin) && (!wants(kArmouredCoin) || percent() <= 49)) return {1, 1};
  return wants(kArmouredCoin) ? Wave{1, 0, 1} : Wave{2};
}

Wave WavePlanner::oneCoin(int chance) const {
  if (wants(kDoubleCoin) && wants(kArmouredCoin)) return pick(chance, {{32, {0, 1}}, {65, {0, 0, 1}}, {99, {1}}});
  for (const Kind kind : {kDoubleCoin, kArmouredCoin}) {
    // A wanted kind that has not yet appeared in this stage comes up whatever the chance; after
    // that it needs 49 or less.
    if (!wants(kind) || (chance > 49 && placed_[kind] > 0)) continue;
    Wave wave{};
    wave[kind] = 1;
    return wave;
  }
  return {1};
}

}  // namespace sweetshop::whackboo
