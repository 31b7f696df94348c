#pragma once

#include "cooking/kit/LQTouchableSprite.h"
#include "cooking/kit/StepScene.h"

namespace sweetshop {

// The cookies' third step: four strokes of the rolling pin flatten the dough.
class CookieRollFlourScene : public StepScene {
 public:
  static Scene* scene() { return Scene::with(make<CookieRollFlourScene>()); }

  CookieRollFlourScene();
  bool init() override;

 private:
  void start();
  void didEndMovingSprite();
  void flattenDough();
  void rollFinish();

  Sprite* board_ = nullptr;
  Sprite* dough_ = nullptr;
  Sprite* arrow_ = nullptr;
  Ref<LQTouchableSprite> pin_;
  size_t strokes_ = 0;  // Those that went far enough.
};

}  // namespace sweetshop
