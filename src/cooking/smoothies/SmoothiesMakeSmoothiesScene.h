#pragma once

#include "cooking/kit/StepScene.h"

namespace sweetshop {

// The machine on the wall fills the cup at the press of its button.
class SmoothiesMakeSmoothiesScene : public StepScene {
 public:
  static Scene* scene() { return Scene::with(make<SmoothiesMakeSmoothiesScene>()); }

  SmoothiesMakeSmoothiesScene();
  bool init() override;

 private:
  void runMachine();

  Sprite* fill_ = nullptr;
  Sprite* stream_ = nullptr;
};

}  // namespace sweetshop
