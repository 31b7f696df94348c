/*
 * Sets the shared game services and the current order as if one customer had got that far. The
 * stages build on each other, as each first runs the one before it.
 */
#include "drive/Orders.h"

#include <algorithm>

#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"

namespace sweetshop::drive {

void orderInHall(int goods) {
  GameService& game = gameService();
  // Goods 4 go with food and medal 5.
  const int medal = goods + 1;
  game.setCurrentLevel(coinService().getStage());
  game.setCurrentLevelInfo({{.food = medal, .customer = 1}});
  game.setPeople(0);
  game.setPlayingGoodsId(goods);
  game.setMedalbyIndex(medal, true);
  order().skippedSteps.clear();
  order().payment = static_cast<int>(game.playingGoods().price);
}

void orderAtCleaning(int goods) {
  orderInHall(goods);
  order().beginCleaning(gameService().playingGoods());
}

void orderAtCooking(int goods) {
  orderAtCleaning(goods);
  GameService& game = gameService();
  for (const auto& [food, count] : game.playingGoods().recipe) {
    // Stores are only ever raised: for a recipe count of 3, a store of 1 becomes 3 and a store of
    // 5 stays.
    game.setFoodStores(food, std::max(count, game.getFoodStores(food)));
  }
  order().beginCooking(game.playingGoods());
}

}  // namespace sweetshop::drive
