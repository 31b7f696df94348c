/*
 * Bakes the cake by a cross-over of two pictures: the raw cake goes into the oven first, the baked
 * one is added unseen, and bake() fades it in.
 */
#include "cooking/chocolate/ChocolateBakeChocolateMixtureScene.h"

#include "cooking/chocolate/ChocolatePourChocolateMixtureScene.h"
#include "cooking/chocolate/ChocolateSelectTasteToBoilScene.h"

namespace sweetshop {
namespace {

constexpr auto kRawCake = "mudtorte/hk/kx_mj.png";
constexpr auto kBakedCake = "mudtorte/hk/kx_mj1.png";

}  // namespace

ChocolateBakeChocolateMixtureScene::ChocolateBakeChocolateMixtureScene()
    : BakingStep({.background = kKitchenWall,
                  .skipKey = 2,
                  .back = afterAPause(&ChocolatePourChocolateMixtureScene::scene),
                  .next = afterAPause(&ChocolateSelectTasteToBoilScene::scene)}) {}

bool ChocolateBakeChocolateMixtureScene::init() {
  if (!BakingStep::init()) return false;
  putInOven(kRawCake);
  // Kept for bake(), which needs init() to have run first.
  cake_ = putInOven(kBakedCake, 0);
  addOven(0, 0.8F);
  return true;
}

// The raw cake is not faded out, so something solid shows throughout the 2.4 seconds.
void ChocolateBakeChocolateMixtureScene::bake() { cake_->run(fadeIn(2.4F)); }

}  // namespace sweetshop
