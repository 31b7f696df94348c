#pragma once

#include "cooking/cream/CreamStep.h"
#include "kit/widgets/LQImageLabelSprite.h"

namespace sweetshop {

// The tub stands in the freezer, whose timer counts down from 30. The player only waits.
class CreamColdStorageScene : public CreamStep {
 public:
  static Scene* scene() { return Scene::with(make<CreamColdStorageScene>()); }

  CreamColdStorageScene();
  bool init() override;

 private:
  void tick();

  LQImageLabelSprite* digits_ = nullptr;
  int countDown_ = 31;
};

}  // namespace sweetshop
