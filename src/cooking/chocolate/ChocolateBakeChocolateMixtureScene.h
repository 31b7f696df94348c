#pragma once

#include "cooking/kit/BakingStep.h"

namespace sweetshop {

// The cake's third step: it rises in the oven.
class ChocolateBakeChocolateMixtureScene : public BakingStep {
 public:
  static Scene* scene() { return Scene::with(make<ChocolateBakeChocolateMixtureScene>()); }

  ChocolateBakeChocolateMixtureScene();
  bool init() override;

 private:
  void bake() override;

  Sprite* cake_ = nullptr;
};

}  // namespace sweetshop
