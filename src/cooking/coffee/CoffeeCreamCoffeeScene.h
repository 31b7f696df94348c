#pragma once

#include "cooking/coffee/CoffeePickerScene.h"

namespace sweetshop {

// Twelve creams to crown the coffee. A player who picks none gets the first.
class CoffeeCreamCoffeeScene : public CoffeePickerScene {
 public:
  static Scene* scene() { return Scene::with(make<CoffeeCreamCoffeeScene>()); }

  CoffeeCreamCoffeeScene();
  bool init() override;

 private:
  std::optional<int> firstProTool() const override { return 400; }
  Scene* freshScene() const override { return scene(); }
  void itemPicked(int index) override;

  Ref<Sprite> cream_;
};

}  // namespace sweetshop
