/*
 * Stands the chosen cup and its jelly on the counter and lets toppings be put on the jelly. They
 * become children of top_, so serve passes on the whole decorated top with one node in
 * order().decorationNode, which the display screen takes out again.
 */
#include "cooking/smoothies/SmoothiesDecorateScene.h"

#include "cooking/smoothies/Smoothie.h"
#include "cooking/smoothies/SmoothiesDisplayScene.h"
#include "cooking/smoothies/SmoothiesSelectJamScene.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {

SmoothiesDecorateScene::SmoothiesDecorateScene()
    : ToppingsScene({.background = kKitchenWall,
                     .back = afterAPause(&SmoothiesSelectJamScene::scene),
                     .next = {.scene = [this] { return serve(); }, .sound = {}}}) {}

bool SmoothiesDecorateScene::init() {
  if (!ToppingsScene::init()) return false;
  addCounter(kSmoothieCounterSunk);
  top_ = Smoothie::standIn(bottomLayer(), order().smoothieCupImage, order().smoothieJamImage).top;
  decorate(top_, {.spots = {kCentre, kCentre, kCentre, kBottomCentre}});
  return true;
}

Scene* SmoothiesDecorateScene::serve() {
  order().decorationNode = top_;
  return SmoothiesDisplayScene::scene();
}

}  // namespace sweetshop
