/*
 * Keeps the wallet and the progress as stored values under fixed keys. Getters read the store on
 * each call, so they see what others have written there. Both currencies are spent through one
 * helper that checks before it takes. Coins announced by notification reach `addCoins` through the
 * listener between start and stop.
 */
#include "game/state/CoinService.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/storage/Settings.h"
#include "game/state/GameData.h"
#include "game/state/StoredValues.h"
#include "kit/KrSingleton.h"

namespace sweetshop {
namespace {

using engine::settings;

constexpr auto kCoinsKey = "RemainCoins";
constexpr auto kDiamondsKey = "RemainDiamonds";
constexpr auto kStageKey = "Stage";
constexpr auto kServedKey = "PlayBodyNum";
constexpr auto kRatingKey = "rating_layer_on_show";
constexpr int kCustomersBetweenRatings = 4;

struct StagePrice {
  int coins;
  int diamonds;
};

StagePrice priceAfter(int stage) {
  constexpr std::array<StagePrice, 5> kPrices{{{100, 0}, {600, 20}, {1500, 60}, {3200, 120}, {6000, 200}}};
  // Stage 1 costs 100 coins, and stage 7 is cut to the fifth entry, 6000. The stage must be at
  // least 1, as `getStage` ensures, or the index would fall outside the table.
  return kPrices[std::min<size_t>(stage, kPrices.size()) - 1];
}

bool spend(const char* key, int amount) {
  // An exact balance is enough: 100 of 100 leaves 0.
  if (storedAmount(key) < amount) return false;
  addToStored(key, -amount);
  return true;
}

}  // namespace

CoinService& coinService() { return *KrSingleton<CoinService>::instance(); }

void UpdateCoinsObj::refreshCoins(const std::any& amount) {
  // The pointer form of `any_cast` gives null for another type, so a payload that is not an int is
  // ignored without a throw.
  if (const int* coins = std::any_cast<int>(&amount)) coinService().addCoins(*coins);
}

int CoinService::getRemainCoins() const { return storedAmount(kCoinsKey); }

void CoinService::setCoins(int coins) { store(kCoinsKey, coins); }

void CoinService::addCoins(int coins) { addToStored(kCoinsKey, coins); }

bool CoinService::useCoins(int coins) { return spend(kCoinsKey, coins); }

int CoinService::getRemainDiamonds() const { return storedAmount(kDiamondsKey); }

void CoinService::setDiamonds(int diamonds) { store(kDiamondsKey, diamonds); }

void CoinService::addDiamonds(int diamonds) { addToStored(kDiamondsKey, diamonds); }

bool CoinService::useDiamonds(int diamonds) { return spend(kDiamondsKey, diamonds); }

int CoinService::getStage() const { return std::clamp(settings().getInt(kStageKey, 1), 1, kLevelCount); }

// Stored as given; the limits apply on reading.
void CoinService::setStage(int stage) { store(kStageKey, stage); }

int CoinService::getNeedCoins() const { return priceAfter(getStage()).coins; }

int CoinService::getNeedDiamonds() const { return priceAfter(getStage()).diamonds; }

int CoinService::getPlayBodyNum() const { return settings().getInt(kServedKey); }

void CoinService::addPlayBodyNum() {
  const int served = addToStored(kServedKey, 1);
  // Customers 4, 8 and 12 set the flag, which then stays until it is cleared through
  // `setShowRaingLayer`.
  if (served % kCustomersBetweenRatings == 0) setShowRaingLayer(true);
  engine::logInfo("玩过的人物数量: %d", served);
}

bool CoinService::isShowRaingLayer() const { return settings().getBool(kRatingKey); }

void CoinService::setShowRaingLayer(bool show) { store(kRatingKey, show); }

void CoinService::startCoinsUpdateListenser() {
  // The callback holds its own reference, so the listener lives as long as the registration does.
  // Stopping must name the same object and key.
  engine::notifications().observe(listener_.get(), kGetCoinsNotificationKey,
                                  [listener = listener_](const std::any& amount) { listener->refreshCoins(amount); });
}

void CoinService::stopCoinsUpdateListenser() {
  engine::notifications().forget(listener_.get(), kGetCoinsNotificationKey);
}

}  // namespace sweetshop
