#pragma once

#include "cooking/coffee/CoffeePickerScene.h"

namespace sweetshop {

// Five cups for the milky coffee, or five glasses for the iced one.
class CoffeeSelectCupScene : public CoffeePickerScene {
 public:
  static Scene* scene() { return Scene::with(make<CoffeeSelectCupScene>()); }

  CoffeeSelectCupScene();
  bool init() override;

 private:
  std::optional<int> firstProTool() const override { return 300; }
  Scene* freshScene() const override { return scene(); }
  void itemPicked(int index) override;

  Sprite* cupFront_ = nullptr;
};

}  // namespace sweetshop
