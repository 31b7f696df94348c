/*
 * Offers eight jellies for the top of the smoothie, in the cup chosen one screen before. Picking
 * and writing to the order happen in the base class, which is given the top, not the cup, as its
 * part.
 */
#include "cooking/smoothies/SmoothiesSelectJamScene.h"

#include "cooking/smoothies/Smoothie.h"
#include "cooking/smoothies/SmoothiesDecorateScene.h"
#include "cooking/smoothies/SmoothiesSelectCupScene.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr ItemSet kJellies{.count = 8,
                           .thumbnails = "smoothies/sl/jll/sl_jll_jll_%d.png",
                           .flags = {DuvuzArIAP::isSmoothiesIAPJam, DuvuzArIAP::setSmoothiesIAPJam},
                           .kind = CBPopLayer::Kind::kSmoothie};

}  // namespace

SmoothiesSelectJamScene::SmoothiesSelectJamScene()
    : SmoothiePicker({.items = kJellies,
                      .pictures = "smoothies/zl/jll/zl_jll_jll_%d.png",
                      .result = &order().smoothieJamImage,
                      .back = &SmoothiesSelectCupScene::scene,
                      .afresh = &scene,
                      .next = &SmoothiesDecorateScene::scene}) {}

bool SmoothiesSelectJamScene::init() {
  if (!SmoothiePicker::init()) return false;
  // The top starts out as the cream, and the first pick swaps its picture for a jelly. Until then
  // the cream's picture is what Next would write.
  offer(Smoothie::standIn(bottomLayer(), order().smoothieCupImage, order().smoothieDaubImage).top);
  return true;
}

}  // namespace sweetshop
