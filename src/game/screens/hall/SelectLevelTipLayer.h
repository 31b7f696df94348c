#pragma once

#include "kit/KrIAPScene.h"

namespace sweetshop {

// The screen between the hall and the cleaning game, which shows what kind of cleaning is coming.
class SelectLevelTipLayer : public KrIAPScene {
 public:
  enum class Kind { kTable = 1, kOvenAndTable = 2 };

  static Scene* scene(Kind kind);

  explicit SelectLevelTipLayer(Kind kind) : kind_(kind) {}
  bool init() override;

  // Opens the tip dialog.
  void showAlert();

 private:
  MenuItem* addItem(MenuItemSpec spec, float side);
  ActionPtr firework(Vec2 at);
  void showControls();
  void clickStart();
  void goBack();

  Kind kind_;
  Ref<Menu> menu_;
  Ref<MenuItem> backItem_;
  Ref<Sprite> title_;
  PopUpSlot tip_;
};

}  // namespace sweetshop
