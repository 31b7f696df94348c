#include "cooking/coffee/CoffeeDisplayScene.h"

#include "cooking/coffee/Coffee.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {

CoffeeDisplayScene::CoffeeDisplayScene() : DisplayScene({.saveSound = false}) {}

bool CoffeeDisplayScene::init() {
  if (!DisplayScene::init()) return false;
  addCounter(0.5F);
  serveCoffee(dish());
  // The cream keeps the place that it was decorated in, so it sits on the cup in a window of any height.
  const Ref<Node> cream = std::exchange(order().decorationNode, nullptr);
  makeEdible({cream}, kCoffeeCreamDepth);
  return true;
}

}  // namespace sweetshop
