#pragma once

#include "cooking/kit/DisplayScene.h"

namespace sweetshop {

// The finished coffee. Only its cream and the toppings can be eaten.
class CoffeeDisplayScene : public DisplayScene {
 public:
  static Scene* scene() { return Scene::with(make<CoffeeDisplayScene>()); }

  CoffeeDisplayScene();
  bool init() override;
};

}  // namespace sweetshop
