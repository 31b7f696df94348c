#pragma once

#include "cooking/chocolate/GlazedCake.h"
#include "cooking/kit/ToppingsScene.h"

namespace sweetshop {

// Toppings for the cake. The order is settled a step later, with the candle.
class ChocolateDecorateScene : public ToppingsScene {
 public:
  static Scene* scene(const GlazedCake& cake) { return Scene::with(make<ChocolateDecorateScene>(cake)); }

  explicit ChocolateDecorateScene(const GlazedCake& cake);
  bool init() override;

  // Settles here, at the full price. No control is bound to it.
  void nextItemClick() { settleOrder(Skips::kForgiven); }

 private:
  std::optional<int> firstProTool() const override { return firstProToolOfCategory(); }
  void nextMenuClick() override { goToNextStep(); }

  GlazedCake cake_;
};

}  // namespace sweetshop
