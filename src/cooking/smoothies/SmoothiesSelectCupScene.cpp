/*
 * Offers ten cups for the smoothie, which already carries the chosen cream. The base class does
 * the picking; this screen supplies the items, the place in the order that Next writes to, and the
 * cup as the part to change.
 */
#include "cooking/smoothies/SmoothiesSelectCupScene.h"

#include "cooking/smoothies/Smoothie.h"
#include "cooking/smoothies/SmoothiesDaubButterScene.h"
#include "cooking/smoothies/SmoothiesSelectJamScene.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr ItemSet kCups{.count = 10,
                        .thumbnails = "smoothies/sl/bz/bz_xz_bl_%d.png",
                        .flags = {DuvuzArIAP::isSmoothiesIAPCup, DuvuzArIAP::setSmoothiesIAPCup},
                        .kind = CBPopLayer::Kind::kSmoothie};

}  // namespace

SmoothiesSelectCupScene::SmoothiesSelectCupScene()
    : SmoothiePicker({.items = kCups,
                      .pictures = "smoothies/zl/bz/zl_bz_bl_%d.png",
                      .result = &order().smoothieCupImage,
                      .back = &SmoothiesDaubButterScene::scene,
                      .afresh = &scene,
                      .next = &SmoothiesSelectJamScene::scene}) {}

bool SmoothiesSelectCupScene::init() {
  if (!SmoothiePicker::init()) return false;
  // A cup chosen on an earlier visit is forgotten, so that the order agrees with the plain cup on
  // show.
  order().smoothieCupImage = kPlainCup;
  Sprite* cup = Smoothie::standIn(bottomLayer(), kPlainCup, order().smoothieDaubImage).cup;
  // Replaces the height that standIn gave. With a reference height of 1000 and a cup of 300, y is
  // 500 - 120 = 380.
  cup->setY(0.5F * kSizeDevice.height - 0.4F * cup->height());
  offer(cup);
  return true;
}

}  // namespace sweetshop
