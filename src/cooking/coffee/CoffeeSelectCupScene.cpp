/*
 * Lets the player choose among five cups for hot coffee or five glasses for iced, and redraws the
 * front of the served vessel at each pick.
 */
#include "cooking/coffee/CoffeeSelectCupScene.h"

#include "cooking/coffee/Coffee.h"
#include "cooking/coffee/CoffeeCreamCoffeeScene.h"
#include "cooking/coffee/CoffeeFillingCoffeeScene.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr auto kThumbnailSheet = "coffe/cups.plist";

struct Family {
  int firstNumber;
  float itemScale;
  BarPaging paging;
};

constexpr Family kCups{1, 0.6F, {.toolsPerPage = 5, .heightShare = 0.6F}};
constexpr Family kGlasses{6, 0.8F, {.toolsPerPage = 3, .heightShare = 1}};

// Hot or iced decides here, not milk: type 0 is milky but iced and gets a glass, type 1 is milky
// and hot and gets a cup.
const Family& orderedFamily() { return coffeeIsHot() ? kCups : kGlasses; }

}  // namespace

CoffeeSelectCupScene::CoffeeSelectCupScene()
    : CoffeePickerScene(CoffeeFillingCoffeeScene::scene, CoffeeCreamCoffeeScene::scene) {}

bool CoffeeSelectCupScene::init() {
  if (!CoffeePickerScene::init()) return false;
  const Family& family = orderedFamily();
  // layTable serves the cup from this number, so it has to be set first.
  order().cupIndex = family.firstNumber;
  cupFront_ = layTable("You may choose a nice Cup for your Coffee!");

  spriteFrames().loadSheet(kThumbnailSheet);
  // The locks go by the place in the bar, so buying a cup also opens the glass in that place.
  addItemBar({.count = 5,
              .thumbnails = "sl_xbz_%d.png",
              .flags = {DuvuzArIAP::isCoffeeIAPCup, DuvuzArIAP::setCoffeeIAPCup},
              .kind = CBPopLayer::Kind::kCoffee,
              .firstNumber = family.firstNumber},
             family.itemScale, family.paging);
  return true;
}

void CoffeeSelectCupScene::itemPicked(int index) {
  // The bar counts from 0: item 2 is picture 3 among the cups and 8 among the glasses.
  order().cupIndex = orderedFamily().firstNumber + index;
  logInfo("currentExtFileStr = %s", chosenCupFront().c_str());
  cupFront_->setTexture(chosenCupFront());
}

}  // namespace sweetshop
