/*
 * Shows the dessert and its toppings in the cup in one of two ways, chosen by the graphics check:
 * made edible together, or as two plain nodes, each at its own depth.
 */
#include "cooking/cream/CreamDisplayScene.h"

#include "cooking/cream/IceCreamCup.h"
#include "kit/KrUtilities.h"

namespace sweetshop {

bool CreamDisplayScene::init() {
  if (!DisplayScene::init()) return false;
  addCounter();
  IceCreamCup::standIn(dish());
  if (KrUtilities::isGlVersionCorrect()) {
    makeEdible({dessert_, toppings_}, IceCreamCup::kDessertDepth);
    dessert_ = nullptr;
    toppings_ = nullptr;
  } else {
    dish()->addChild(dessert_, IceCreamCup::kDessertDepth);
    dish()->addChild(toppings_, IceCreamCup::kToppingsDepth);
    toppings_->setInputBlocked(true);
  }
  return true;
}

}  // namespace sweetshop
