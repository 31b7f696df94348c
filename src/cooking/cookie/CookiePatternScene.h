#pragma once

#include "cooking/kit/StepScene.h"

namespace sweetshop {

// The cookies' fourth step: the cutter is tapped in three places, one after the other.
class CookiePatternScene : public StepScene {
 public:
  static Scene* scene() { return Scene::with(make<CookiePatternScene>()); }

  CookiePatternScene();
  bool init() override;

 private:
  void cut();

  MenuItem* cutter_ = nullptr;
  size_t cookiesCut_ = 0;
};

}  // namespace sweetshop
