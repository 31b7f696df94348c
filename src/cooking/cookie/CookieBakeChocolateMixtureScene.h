#pragma once

#include "cooking/kit/BakingStep.h"

namespace sweetshop {

// The cookies' fifth step: they turn golden in the oven.
class CookieBakeChocolateMixtureScene : public BakingStep {
 public:
  static Scene* scene() { return Scene::with(make<CookieBakeChocolateMixtureScene>()); }

  CookieBakeChocolateMixtureScene();
  bool init() override;

 private:
  void bake() override;

  Sprite* halfBaked_ = nullptr;
  Sprite* baked_ = nullptr;
};

}  // namespace sweetshop
