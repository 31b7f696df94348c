#pragma once

#include "cooking/kit/StepScene.h"

namespace sweetshop {

// The cake's second step: the batter is poured into the mould.
class ChocolatePourChocolateMixtureScene : public StepScene {
 public:
  static Scene* scene() { return Scene::with(make<ChocolatePourChocolateMixtureScene>()); }

  ChocolatePourChocolateMixtureScene();
  bool init() override;
};

}  // namespace sweetshop
