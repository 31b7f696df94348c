/*
 * Offers twelve creams for the served coffee and keeps the chosen number in the order, from which
 * the topping step draws the same cream.
 */
#include "cooking/coffee/CoffeeCreamCoffeeScene.h"

#include "cooking/coffee/Coffee.h"
#include "cooking/coffee/CoffeeDecorateScene.h"
#include "cooking/coffee/CoffeeSelectCupScene.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr auto kThumbnailSheet = "coffe/cream.plist";
constexpr ItemSet kCreams{.count = 12,
                          .thumbnails = "sl_nyj_nyj_%d.png",
                          .flags = {DuvuzArIAP::isCoffeeIAPJam, DuvuzArIAP::setCoffeeIAPJam},
                          .kind = CBPopLayer::Kind::kCoffee};

}  // namespace

CoffeeCreamCoffeeScene::CoffeeCreamCoffeeScene()
    : CoffeePickerScene(CoffeeSelectCupScene::scene, CoffeeDecorateScene::scene) {}

bool CoffeeCreamCoffeeScene::init() {
  if (!CoffeePickerScene::init()) return false;
  // Set before any pick, so a player who goes straight on still has a valid picture number.
  order().coffeeCreamIndex = 1;
  layTable("You may add some Cream in your Coffee!");
  spriteFrames().loadSheet(kThumbnailSheet);
  addItemBar(kCreams, 0.8F, {.toolsPerPage = 4, .heightShare = 1});
  return true;
}

void CoffeeCreamCoffeeScene::itemPicked(int index) {
  order().coffeeCreamIndex = index + 1;
  // The cream on show goes first, or each new pick would pile up on the last at the same depth.
  discard(cream_);
  cream_ = addChosenCream(bottomLayer());
}

}  // namespace sweetshop
