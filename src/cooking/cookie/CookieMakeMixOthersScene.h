#pragma once

#include "cooking/kit/MixingStep.h"

namespace sweetshop {

// The cookies' second step: milk, egg, butter and vanilla turn the dry mix into dough.
class CookieMakeMixOthersScene : public MixingStep {
 public:
  static Scene* scene() { return Scene::with(make<CookieMakeMixOthersScene>()); }

  CookieMakeMixOthersScene();
  bool init() override;

 private:
  void readyToPourMilk();
  void touchToAddEggAndButter();
  void readyToPourVanilla();
  void readyToStriMixture();

  Sprite* dryMix_ = nullptr;
  Sprite* milk_ = nullptr;
  Sprite* unmixed_ = nullptr;
};

}  // namespace sweetshop
