/*
 * Pours the rows of one table in turn, then stirs. Each turn adds a transparent heap to the bowl,
 * fades it in as its container pours, and starts the next turn from the callback that reports the
 * container gone. For the stirring the other heaps fade away, and the spoon gets the flour's heap
 * and the picture of the dry mix.
 */
#include "cooking/cookie/CookieMakeMixtureScene.h"

#include <array>

#include "cooking/cookie/CookieMakeMixOthersScene.h"
#include "game/screens/shop/BuyFoodsScene.h"

namespace sweetshop {
namespace {

struct DryIngredient {
  const char* container;
  float pouringAngle;
  Vec2 spout;
  const char* stream;  // With %d for its two frames.
  const char* heap;
  int depth;
};

constexpr auto kPowderStream = "cl_cl_%d.png";
constexpr auto kRaisingHeap = "plumwafer/make/make_pdf_1.png";

// The order of the rows is the order of pouring, and the flour must stay first, because the
// stirring takes the first heap for it.
constexpr std::array<DryIngredient, 4> kIngredients{{
    {"mudtorte/jl/cl_cl.png", -90, {0.2F, 1}, kPowderStream, kFlourInBowl, 3},                       // Flour.
    {"plumwafer/make/make_xsd.png", -90, {0.2F, 1}, kPowderStream, kRaisingHeap, 4},                 // Baking soda.
    {"plumwafer/make/make_pdf.png", -120, {0.2F, 1.1F}, kPowderStream, kRaisingHeap, 4},             // Baking powder.
    {"mudtorte/jl/cl_bt.png", -120, {0.9F, 1.2F}, "cl_bt_%d.png", "plumwafer/make/make_tf.png", 5},  // Sugar.
}};

constexpr auto kDryMix = "plumwafer/make/make_mf_1.png";

}  // namespace

CookieMakeMixtureScene::CookieMakeMixtureScene()
    : MixingStep({.background = kTablecloth,
                  .skipKey = 0,
                  .back = afterAPause(&BuyFoodsScene::scene),
                  .next = afterAPause(&CookieMakeMixOthersScene::scene)}) {}

bool CookieMakeMixtureScene::init() {
  if (!MixingStep::init()) return false;
  readyToPour(0);
  return true;
}

void CookieMakeMixtureScene::readyToPour(size_t turn) {
  // Turns 0 to 3 pour; turn 4 equals the table's size and goes on to the spoon.
  if (turn == kIngredients.size()) return readyToStriMixture();
  const DryIngredient& ingredient = kIngredients[turn];
  // The callback gets its own copy of this pointer, because heaps_ may move its elements when a
  // later turn adds one.
  Sprite* heap = heaps_.emplace_back(addToBowl(ingredient.heap, ingredient.depth, 0));

  Pouring pouring = fromAbove(ingredient.container, ingredient.pouringAngle,
                              {format(ingredient.stream, 1), format(ingredient.stream, 2)}, ingredient.spout);
  pouring.sound = kSprinkleSound;
  if (turn == 0) pouring.onReady = [this] { showHint(kPourHint); };
  pouring.onPour = [heap] { heap->run(fadeIn(2)); };
  pouring.onGone = [this, turn] { readyToPour(turn + 1); };
  offerPouring(*this, std::move(pouring));
}

void CookieMakeMixtureScene::readyToStriMixture() {
  Sprite* flour = heaps_.front();
  for (Sprite* heap : heaps_) {
    if (heap != flour) heap->run(fadeOut(3));
  }
  offerSpoon(flour, kDryMix);
}

}  // namespace sweetshop
