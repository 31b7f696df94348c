#pragma once

#include "cooking/smoothies/SmoothiePicker.h"

namespace sweetshop {

// One of eight jellies, which takes the place of the cream.
class SmoothiesSelectJamScene : public SmoothiePicker {
 public:
  static Scene* scene() { return Scene::with(make<SmoothiesSelectJamScene>()); }

  SmoothiesSelectJamScene();
  bool init() override;
};

}  // namespace sweetshop
