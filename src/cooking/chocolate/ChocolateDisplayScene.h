#pragma once

#include "cooking/chocolate/GlazedCake.h"
#include "cooking/kit/DisplayScene.h"

namespace sweetshop {

// The finished cake, to be eaten off its plate.
class ChocolateDisplayScene : public DisplayScene {
 public:
  static Scene* scene(const GlazedCake& cake) { return Scene::with(make<ChocolateDisplayScene>(cake)); }

  explicit ChocolateDisplayScene(const GlazedCake& cake) : cake_(cake) {}
  bool init() override;

 private:
  GlazedCake cake_;
};

}  // namespace sweetshop
