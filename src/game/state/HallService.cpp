/*
 * Keeps the hall's level in the settings and works out the price of the next upgrade from it, by
 * table for levels 0 to 5 and by formula from there on.
 */
#include "game/state/HallService.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "game/state/StoredValues.h"
#include "kit/KrSingleton.h"

namespace sweetshop {
namespace {

constexpr auto kLevelKey = "CurrentHallLevel";
constexpr std::array kFirstUpgradePrices{14, 33, 47, 75, 111, 155};

}  // namespace

HallService& hallService() { return *KrSingleton<HallService>::instance(); }

int HallService::getCurrentLevel() const { return storedAmount(kLevelKey); }

void HallService::setCurrentLevel(int level) { store(kLevelKey, level); }

int HallService::getCoinsForUpgrade() const {
  const int level = getCurrentLevel();
  if (level < std::ssize(kFirstUpgradePrices)) return kFirstUpgradePrices[level];
  // Level 6 costs 209. The limit is applied before the cast, because a double too large for an int
  // has no defined conversion.
  return static_cast<int>(std::min<double>(std::round(std::pow(level + 2.0, 2.3) * 1.7 + 6), INT_MAX));
}

}  // namespace sweetshop
