#pragma once

#include "cooking/kit/ToppingsScene.h"

namespace sweetshop {

// Toppings for the smoothie. Next settles the order.
class SmoothiesDecorateScene : public ToppingsScene {
 public:
  static Scene* scene() { return Scene::with(make<SmoothiesDecorateScene>()); }

  SmoothiesDecorateScene();
  bool init() override;

 private:
  Scene* serve();

  Sprite* top_ = nullptr;
};

}  // namespace sweetshop
