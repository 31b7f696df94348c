#pragma once

#include "cooking/kit/LQShakeAccelerateSprite.h"
#include "cooking/kit/MixingStep.h"

namespace sweetshop {

// The cake's first step: flour and cocoa through a sieve, egg and butter, then sugar, vanilla and water, and a stir.
class ChocolateMakeMixtureScene : public MixingStep {
 public:
  static Scene* scene() { return Scene::with(make<ChocolateMakeMixtureScene>()); }

  ChocolateMakeMixtureScene();
  bool init() override;

 private:
  struct Powder;

  void readyToPourPowder();
  void readyToPourCocoaPowder();
  void sift(const Powder& powder, Callback then);
  void shakeSieve(const Powder& powder);
  void takeSieveAway();

  void readyToAddThreeTools();
  void addTool(std::string_view picture, float scale, float x, void (ChocolateMakeMixtureScene::*use)());
  void setToolsEnabled(bool enabled);
  void useSugar();
  void shakeSugar(LQShakeAccelerateSprite* shaker);
  void useVanilla();
  void useWater();
  void soak();
  void onToolFinished();
  Placement overTheBowl() const;

  Ref<Sprite> sieve_;
  std::vector<Ref<LQTouchableSprite>> tools_;  // Those of the three that are still on offer.
  std::vector<Ref<Sprite>> dryLayers_;         // What the water will soak up.
  Sprite* unmixed_ = nullptr;
  bool soaked_ = false;
};

}  // namespace sweetshop
