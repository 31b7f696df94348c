#pragma once

#include "cooking/kit/MixingStep.h"

namespace sweetshop {

// The cookies' first step: flour, baking soda, baking powder and sugar are poured in and stirred.
class CookieMakeMixtureScene : public MixingStep {
 public:
  static Scene* scene() { return Scene::with(make<CookieMakeMixtureScene>()); }

  CookieMakeMixtureScene();
  bool init() override;

 private:
  void readyToPour(size_t turn);
  void readyToStriMixture();

  std::vector<Sprite*> heaps_;  // In the order of pouring.
};

}  // namespace sweetshop
