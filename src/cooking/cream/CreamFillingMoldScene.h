#pragma once

#include "cooking/cream/CreamStep.h"

namespace sweetshop {

// The mixture is poured from its bowl into the tub in which it will freeze.
class CreamFillingMoldScene : public CreamStep {
 public:
  static Scene* scene() { return Scene::with(make<CreamFillingMoldScene>()); }

  CreamFillingMoldScene();
  bool init() override;

 private:
  void startPourOut();

  Sprite* filling_ = nullptr;
  Ref<Sprite> mixture_;  // In the bowl. Its pouring frames include the stream.
};

}  // namespace sweetshop
