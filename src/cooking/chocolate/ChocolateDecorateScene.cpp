/*
 * Sets the glazed cake on a counter and lets toppings be put on its glaze. The cake is handed on
 * to the candle scene with the same glaze, so the toppings go with it.
 */
#include "cooking/chocolate/ChocolateDecorateScene.h"

#include "cooking/chocolate/ChocolatePourChocolateJamOnCake.h"
#include "cooking/chocolate/ChocolateSelectCandleScene.h"

namespace sweetshop {
namespace {

constexpr Vec2 kTopOfCake{0.5F, 0.7F};

}  // namespace

// The lambda copies the parameter, not cake_, because the base class is built before cake_ exists.
ChocolateDecorateScene::ChocolateDecorateScene(const GlazedCake& cake)
    : ToppingsScene({.background = kKitchenWall,
                     .back = afterAPause(ChocolatePourChocolateJamOnCake::scene),
                     .next = {.scene = [cake] { return ChocolateSelectCandleScene::scene(cake); }, .sound = {}}}),
      cake_(cake) {}

bool ChocolateDecorateScene::init() {
  if (!ToppingsScene::init()) return false;
  addCounter();
  cake_.moveInto(bottomLayer());
  decorate(cake_.glaze, {.spots = {kTopOfCake, kTopOfCake, kTopOfCake, kTopOfCake},
                         .categoriesAt = 0.1F,
                         .undoAt = 0.4F,
                         .cellSide = 73});
  return true;
}

}  // namespace sweetshop
