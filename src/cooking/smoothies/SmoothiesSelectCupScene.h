#pragma once

#include "cooking/smoothies/SmoothiePicker.h"

namespace sweetshop {

// One of ten cups for the smoothie.
class SmoothiesSelectCupScene : public SmoothiePicker {
 public:
  static Scene* scene() { return Scene::with(make<SmoothiesSelectCupScene>()); }

  SmoothiesSelectCupScene();
  bool init() override;
};

}  // namespace sweetshop
