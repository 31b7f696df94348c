#pragma once

#include "cooking/chocolate/GlazedCake.h"
#include "cooking/kit/PickerScene.h"

namespace sweetshop {

// One candle for the decorated cake. Next settles the order.
class ChocolateSelectCandleScene : public PickerScene {
 public:
  static Scene* scene(const GlazedCake& cake) { return Scene::with(make<ChocolateSelectCandleScene>(cake)); }

  explicit ChocolateSelectCandleScene(const GlazedCake& cake);
  bool init() override;

 private:
  std::optional<int> firstProTool() const override { return 0; }
  void itemTapped() override;
  void itemPicked(int index) override;
  void nextMenuClick() override { settleOrder(); }
  void RefreshCallback();
  void letNewestToppingMove(bool moves);

  GlazedCake cake_;
  Ref<Sprite> candle_;
  Ref<Node> newestTopping_;  // The one that still moves, if any.
  Button* refresh_ = nullptr;
};

}  // namespace sweetshop
