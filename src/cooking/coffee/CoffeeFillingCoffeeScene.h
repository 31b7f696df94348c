#pragma once

#include "cooking/kit/MaskedLiquid.h"
#include "cooking/kit/StepScene.h"

namespace sweetshop {

// The coffee's fourth step: the pitcher is emptied into a glass.
class CoffeeFillingCoffeeScene : public StepScene {
 public:
  static Scene* scene() { return Scene::with(make<CoffeeFillingCoffeeScene>()); }

  CoffeeFillingCoffeeScene();
  bool init() override;

 private:
  void addMaskedCup();
  void addPlainCup();
  void offerJug();
  void startPourOut();
  void coffeeAnimation();

  // The glass has one or the other.
  MaskedLiquid* maskedCoffee_ = nullptr;
  Sprite* plainCoffee_ = nullptr;
  float levelOffset_ = 0;
};

}  // namespace sweetshop
