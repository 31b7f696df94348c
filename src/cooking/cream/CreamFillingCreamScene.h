#pragma once

#include "cooking/cream/IceCreamCup.h"
#include "cooking/kit/LQTouchableSprite.h"
#include "cooking/kit/PickerScene.h"

namespace sweetshop {

// The player picks a cup and fills it: the piping bag takes a portion at the machine, and leaves it where it is let go.
class CreamFillingCreamScene : public PickerScene {
 public:
  static Scene* scene() { return Scene::with(make<CreamFillingCreamScene>()); }

  CreamFillingCreamScene();
  bool init() override;

 private:
  void itemPicked(int index) override { cup_.choose(index); }
  void RefreshCallback();
  void loadAtTheMachine();
  void releaseBag();

  IceCreamCup cup_;
  LQTouchableSprite* bag_ = nullptr;
  Ref<Sprite> load_;  // The portion on the bag's tip.
  Portions portions_;
};

}  // namespace sweetshop
