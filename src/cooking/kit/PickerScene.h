#pragma once

#include "cooking/kit/ChoiceScene.h"
#include "cooking/kit/ToolsBar.h"

namespace sweetshop {

// A step with a bar of cups, plates, creams or candles along the bottom. The screen lays out its dish, adds the bar,
// and shows what was chosen in itemPicked.
class PickerScene : public ChoiceScene {
 public:
  using ChoiceScene::ChoiceScene;

 protected:
  // As the scene opens the bar glides from its end to its start, to show that there is more.
  void addItemBar(const ItemSet& set, float itemScale = 0.8F);
  void setItemsEnabled(bool enabled);

 private:
  ToolsBar* bar_ = nullptr;
};

}  // namespace sweetshop
