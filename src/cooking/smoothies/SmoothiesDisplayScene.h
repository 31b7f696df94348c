#pragma once

#include "cooking/kit/DisplayScene.h"

namespace sweetshop {

// The finished smoothie, to be eaten out of its cup. It takes the decorated top over from the order.
class SmoothiesDisplayScene : public DisplayScene {
 public:
  static Scene* scene() { return Scene::with(make<SmoothiesDisplayScene>()); }

  SmoothiesDisplayScene();
  bool init() override;
};

}  // namespace sweetshop
