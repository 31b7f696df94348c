#pragma once

#include <any>

#include "engine/core/Object.h"

namespace sweetshop {

// Posted with an int, which is then added to the coins.
inline constexpr auto kGetCoinsNotificationKey = "kGetCoinsNotificationKey";

// Pays the coins that other modules announce.
class UpdateCoinsObj : public engine::Object {
 public:
  void refreshCoins(const std::any& amount);
};

// The player's wallet and progress. It keeps nothing in memory: the mini-games write the same stored diamonds.
class CoinService {
 public:
  int getRemainCoins() const;
  void setCoins(int coins);
  void addCoins(int coins);
  // False, with nothing taken, when there are too few.
  bool useCoins(int coins);

  int getRemainDiamonds() const;
  void setDiamonds(int diamonds);
  void addDiamonds(int diamonds);
  bool useDiamonds(int diamonds);

  // The highest open level, from 1 to 50 whatever is stored.
  int getStage() const;
  void setStage(int stage);
  void addStage() { setStage(getStage() + 1); }
  // The price of buying the next stage. Later stages cost what the fifth does.
  int getNeedCoins() const;
  int getNeedDiamonds() const;

  // Customers served to the end. Every fourth arms the rating prompt.
  int getPlayBodyNum() const;
  void addPlayBodyNum();
  bool isShowRaingLayer() const;
  void setShowRaingLayer(bool show);

  void startCoinsUpdateListenser();
  void stopCoinsUpdateListenser();
  float getMiniCoinsToGameCoinsConvertValue() const { return 0.5F; }

 private:
  engine::Ref<UpdateCoinsObj> listener_ = engine::make<UpdateCoinsObj>();
};

CoinService& coinService();

}  // namespace sweetshop
