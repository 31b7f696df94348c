/*
 * Turns a kind of goods into the opening scene of its cooking.
 */
#include "game/screens/shop/CookingChains.h"

#include "cooking/chocolate/ChocolateMakeMixtureScene.h"
#include "cooking/coffee/CoffeeGroundCoffeeScene.h"
#include "cooking/cookie/CookieMakeMixtureScene.h"
#include "cooking/cream/CreamCutStrawberryScene.h"
#include "cooking/smoothies/SmoothiesPourIceAndMilkScene.h"

namespace sweetshop {

Scene* firstCookingStep(GoodsInfo::GoodsType type) {
  using enum GoodsInfo::GoodsType;
  // The table holds functions, so building it creates no scene.
  const std::map<GoodsInfo::GoodsType, Scene* (*)()> firstSteps{
      {kSmoothie, SmoothiesPourIceAndMilkScene::scene}, {kChocolateCake, ChocolateMakeMixtureScene::scene},
      {kCoffee, CoffeeGroundCoffeeScene::scene},        {kCookie, CookieMakeMixtureScene::scene},
      {kIceCream, CreamCutStrawberryScene::scene},
  };
  // `at` throws for a kind without a row, so a new kind needs its entry above.
  return firstSteps.at(type)();
}

}  // namespace sweetshop
