#pragma once

#include "cooking/kit/StepScene.h"

namespace sweetshop {

// The coffee's second step: each press of the machine's button brews a cup. The black coffee takes two.
class CoffeeMakeCoffeeScene : public StepScene {
 public:
  static Scene* scene() { return Scene::with(make<CoffeeMakeCoffeeScene>()); }

  CoffeeMakeCoffeeScene();
  bool init() override;

 private:
  void addMachine();
  void addCups();
  void switchButtonMenuCallFunc();
  void runStream();
  void changeCups();

  MenuItem* button_ = nullptr;
  Sprite* glow_ = nullptr;
  std::vector<Sprite*> cups_;
  size_t presses_ = 0;
};

}  // namespace sweetshop
