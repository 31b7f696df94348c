#pragma once

#include "cooking/kit/Pouring.h"
#include "cooking/kit/StepScene.h"

namespace sweetshop {

// The coffee's third step: what was brewed goes into a pitcher, and is topped up with milk or with water.
class CoffeeToneCoffeeScene : public StepScene {
 public:
  static Scene* scene() { return Scene::with(make<CoffeeToneCoffeeScene>()); }

  CoffeeToneCoffeeScene();
  bool init() override;

 private:
  void firstCupCondimentCallFunc();
  void secondCupCondimentCallFunc();
  // The last container: it raises the level, and ends the step.
  void offerTopUp(Pouring pouring);

  Sprite* coffee_ = nullptr;
};

}  // namespace sweetshop
