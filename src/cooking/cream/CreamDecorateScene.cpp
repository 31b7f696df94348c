/*
 * Stands the dessert in a cup, lays an empty node over it for the toppings, and lets `decorate`
 * work on that node. Dessert and toppings stay separate, and both go on to the display.
 */
#include "cooking/cream/CreamDecorateScene.h"

#include "cooking/cream/CreamDisplayScene.h"
#include "cooking/cream/CreamOrnamentCreamScene.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {

// The next scene is made only on leaving, when `toppings_` has been set; here it is still null.
CreamDecorateScene::CreamDecorateScene(Node* dessert)
    : ToppingsScene({.background = kKitchenWall,
                     .back = {.scene = [] { return CreamOrnamentCreamScene::scene(order().ornaments); }, .sound = {}},
                     .next = {.scene = [this] { return CreamDisplayScene::scene(dessert_, toppings_); }}}),
      dessert_(dessert) {}

bool CreamDecorateScene::init() {
  if (!ToppingsScene::init()) return false;
  addCounter();
  IceCreamCup::standIn(bottomLayer());
  bottomLayer()->addChild(dessert_, IceCreamCup::kDessertDepth);
  toppings_ = place(bottomLayer(), Node::create(), {.z = IceCreamCup::kToppingsDepth});
  toppings_->setSize(kSizeDevice);
  decorate(toppings_);
  return true;
}

}  // namespace sweetshop
