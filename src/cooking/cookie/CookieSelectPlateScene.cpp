/*
 * Shows the baked cookies on the ordered plate and swaps the plate's picture with each pick.
 */
#include "cooking/cookie/CookieSelectPlateScene.h"

#include "cooking/cookie/CookieBakeChocolateMixtureScene.h"
#include "cooking/cookie/CookieDecorateScene.h"
#include "cooking/cookie/Cookies.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr ItemSet kPlates{.count = 6,
                          .thumbnails = "plumwafer/sl/sl/pz/sl_pz_%d.png",
                          .flags = {DuvuzArIAP::isCookiesIAPPlate, DuvuzArIAP::setCookiesIAPPlate},
                          .kind = CBPopLayer::Kind::kCookie};

}  // namespace

CookieSelectPlateScene::CookieSelectPlateScene()
    : PickerScene({.background = kTablecloth,
                   .back = afterAPause(&CookieBakeChocolateMixtureScene::scene),
                   .next = afterAPause(&CookieDecorateScene::scene)}) {}

bool CookieSelectPlateScene::init() {
  if (!PickerScene::init()) return false;
  // The Cookies value is a temporary: after this line the sprites hang on in the layer and on the
  // plate.
  plate_ = Cookies::ofTheOrder().serveIn(bottomLayer());
  addItemBar(kPlates);
  return true;
}

void CookieSelectPlateScene::itemPicked(int index) {
  // The order is changed first because chosenPlate() reads it. Only the texture is replaced, so
  // the cookies on the plate stay in place.
  order().variant = index;
  plate_->setTexture(chosenPlate());
}

}  // namespace sweetshop
