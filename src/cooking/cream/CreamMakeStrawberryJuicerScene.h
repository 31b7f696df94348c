#pragma once

#include "cooking/cream/CreamStep.h"
#include "cooking/kit/FillingSprite.h"

namespace sweetshop {

// One press on the juicer's switch turns the sliced strawberry into a glass of juice.
class CreamMakeStrawberryJuicerScene : public CreamStep {
 public:
  static Scene* scene() { return Scene::with(make<CreamMakeStrawberryJuicerScene>()); }

  CreamMakeStrawberryJuicerScene();
  bool init() override;

 private:
  void switchButtonMenuCallFunc();
  void switchOff();

  Sprite* fruit_ = nullptr;
  Sprite* pulp_ = nullptr;
  Sprite* blades_ = nullptr;
  Sprite* stream_ = nullptr;
  MenuItem* switch_ = nullptr;
  FillingSprite* juice_ = nullptr;
};

}  // namespace sweetshop
