#pragma once

#include "cooking/chocolate/GlazedCake.h"
#include "cooking/kit/LQPourOutAccelerateSprite.h"
#include "cooking/kit/StepScene.h"

namespace sweetshop {

// The cake's fifth step: the melted chocolate is poured over it. Cake, plate and glaze go on to be decorated.
class ChocolatePourChocolateJamOnCake : public StepScene {
 public:
  static Scene* scene() { return Scene::with(make<ChocolatePourChocolateJamOnCake>()); }

  ChocolatePourChocolateJamOnCake();
  bool init() override;

 private:
  void readyToPourChocolateJam();
  void spreadChocolate();

  GlazedCake cake_;
  Ref<Sprite> puddle_;
  Ref<LQPourOutAccelerateSprite> pot_;
};

}  // namespace sweetshop
