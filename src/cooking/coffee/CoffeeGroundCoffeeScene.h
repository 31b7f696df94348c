#pragma once

#include "cooking/kit/MaskedLiquid.h"
#include "cooking/kit/StepScene.h"

namespace sweetshop {

// The coffee's first step: beans are poured into the grinder, and its lever grinds them.
class CoffeeGroundCoffeeScene : public StepScene {
 public:
  static Scene* scene() { return Scene::with(make<CoffeeGroundCoffeeScene>()); }

  CoffeeGroundCoffeeScene();
  bool init() override;

 private:
  void addGrinder();
  void startPourOut();
  void Addcoffee();
  void readyGroundCoffee();
  void addBeansAnimation();
  void switchButtonMenuCallFunc();
  void coffeeCut();
  void nextScenseCallFunc();

  Sprite* grinder_ = nullptr;
  MaskedLiquid* hopper_ = nullptr;
  Sprite* holder_ = nullptr;
  Button* switch_ = nullptr;
  Ref<Sprite> arrow_;
  float fillOffset_ = 0;  // How far the beans have risen, and then how far they have sunk.
};

}  // namespace sweetshop
