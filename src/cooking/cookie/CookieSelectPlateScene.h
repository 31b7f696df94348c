#pragma once

#include "cooking/kit/PickerScene.h"

namespace sweetshop {

// The plate that the cookies are served on.
class CookieSelectPlateScene : public PickerScene {
 public:
  static Scene* scene() { return Scene::with(make<CookieSelectPlateScene>()); }

  CookieSelectPlateScene();
  bool init() override;

 private:
  void itemPicked(int index) override;

  Sprite* plate_ = nullptr;
};

}  // namespace sweetshop
