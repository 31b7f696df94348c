#pragma once

#include "cooking/kit/StepScene.h"

namespace sweetshop {

// The cake's fourth step: chocolate of the ordered flavour melts on the stove.
class ChocolateSelectTasteToBoilScene : public StepScene {
 public:
  static Scene* scene() { return Scene::with(make<ChocolateSelectTasteToBoilScene>()); }

  ChocolateSelectTasteToBoilScene();
  bool init() override;
  void onTouchesBegan(Touches touches) override;

 private:
  void didStartRunning();
  void didStopRunnin();

  Sprite* pieces_ = nullptr;
};

}  // namespace sweetshop
