#pragma once

#include "cooking/kit/PickerScene.h"

namespace sweetshop {

// What the choice of the cup and that of the cream share. Their guide speaks until the first tap on an item.
class CoffeePickerScene : public PickerScene {
 public:
  CoffeePickerScene(Scene* (*back)(), Scene* (*next)());

  // No control is bound to these two at present. The first starts the choice afresh.
  void unDoToClearRenderTexture();
  void selectToolMenuItemMenuCallFunc();

 protected:
  // Lays out the counter, the guide with what it says, and the coffee in the chosen cup, whose front it returns.
  Sprite* layTable(std::string_view speech);

 private:
  virtual Scene* freshScene() const = 0;
  void itemTapped() override;
};

}  // namespace sweetshop
