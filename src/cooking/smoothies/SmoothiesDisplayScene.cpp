#include "cooking/smoothies/SmoothiesDisplayScene.h"

#include "cooking/smoothies/Smoothie.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {

SmoothiesDisplayScene::SmoothiesDisplayScene() : DisplayScene({.saveSound = false, .nextSound = false}) {}

bool SmoothiesDisplayScene::init() {
  if (!DisplayScene::init()) return false;
  addCounter(kSmoothieCounterSunk);
  const Sprite* cup = place(dish(), order().smoothieCupImage, {.at = kSmoothiePlace, .z = 4});
  const float middle = 0.508F * kSizeDevice.width;

  Sprite* smoothie = Sprite::create(order().smoothieFlavourImage);
  smoothie->setPosition({middle, 0.884F * cup->height()});

  // The top is only borrowed: it still has to slide out on the last screen's cup.
  const Ref<Node> top = std::exchange(order().decorationNode, nullptr);
  const Vec2 home = top->position();
  top->setPosition({middle, 1.08F * cup->height()});
  makeEdible({smoothie, top}, 3);
  top->setPosition(home);
  return true;
}

}  // namespace sweetshop
