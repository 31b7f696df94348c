/*
 * Sets the ordered coffee and cream on the counter and lets toppings be added to the cream. Going
 * on hands the decorated cream to the display through the order, while going back clears the
 * toppings and returns to the choice of cream. The touch handlers pass a finger's strokes to up to
 * three rubbed layers.
 */
#include "cooking/coffee/CoffeeDecorateScene.h"

#include "cooking/coffee/Coffee.h"
#include "cooking/coffee/CoffeeCreamCoffeeScene.h"
#include "cooking/coffee/CoffeeDisplayScene.h"
#include "game/state/GameSharedService.h"
#include "kit/Sounds.h"

namespace sweetshop {

CoffeeDecorateScene::CoffeeDecorateScene()
    : ToppingsScene({.background = kKitchenWall,
                     .back = {.scene = [this] { return replacePre(); }, .wait = 0.5F, .slide = slideInFromRight},
                     .next = {.scene = [this] { return replace(); }, .sound = {}}}) {}

bool CoffeeDecorateScene::init() {
  if (!ToppingsScene::init()) return false;
  addCounter(0.5F);
  serveCoffee(bottomLayer());
  cream_ = addChosenCream(bottomLayer());
  decorate(cream_);
  return true;
}

Scene* CoffeeDecorateScene::replacePre() {
  removeToppings();
  playSubButtonSound();
  return CoffeeCreamCoffeeScene::scene();
}

Scene* CoffeeDecorateScene::replace() {
  // The display's init takes this node out of the order, so it must be stored before that scene is
  // created.
  order().decorationNode = cream_;
  return CoffeeDisplayScene::scene();
}

bool CoffeeDecorateScene::onTouchBegan(const Touch& touch) {
  for (Pomeli::DaubableScar* layer : daubs_) {
    if (layer) layer->beginScarDaubAtWorldPoint(touch.location);
  }
  return true;
}

void CoffeeDecorateScene::onTouchMoved(const Touch& touch) {
  for (Pomeli::DaubableScar* layer : daubs_) {
    if (layer) layer->moveScarDaubAtWorldPoint(touch.location);
  }
}

void CoffeeDecorateScene::onTouchEnded(const Touch& /*touch*/) {
  for (Pomeli::DaubableScar* layer : daubs_) {
    if (layer) layer->endScarDaub();
  }
}

void CoffeeDecorateScene::changeMenuClick() {
  drawersAside_ = !drawersAside_;
  // The move is relative: the first call shifts the row one device width left, the next the same
  // width back.
  categoryRow()->run(moveBy(0.5F, kSizeDevice.at(drawersAside_ ? -1.0F : 1.0F, 0)));
}

}  // namespace sweetshop
