#pragma once

#include "cooking/kit/DaubableScar.h"
#include "cooking/kit/ToppingsScene.h"

namespace sweetshop {

// Toppings for the coffee's cream. Next settles the order.
class CoffeeDecorateScene : public ToppingsScene {
 public:
  static Scene* scene() { return Scene::with(make<CoffeeDecorateScene>()); }

  CoffeeDecorateScene();
  bool init() override;

  // What follows is bound to no control at present.

  // Layers that a finger rubs, once the scene takes its touches one by one.
  Pomeli::DaubableScar* getLotionMaskDau() const { return daubs_[0]; }
  void setLotionMaskDau(Pomeli::DaubableScar* layer) { daubs_[0] = layer; }
  Pomeli::DaubableScar* getLotionMaskDauMiddle() const { return daubs_[1]; }
  void setLotionMaskDauMiddle(Pomeli::DaubableScar* layer) { daubs_[1] = layer; }
  Pomeli::DaubableScar* getLotionMaskDauBottom() const { return daubs_[2]; }
  void setLotionMaskDauBottom(Pomeli::DaubableScar* layer) { daubs_[2] = layer; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& /*touch*/) override {}

  // Slides the drawers out to the left, or back in.
  void changeMenuClick();
  void messageTextOut() { hideHint(); }

 private:
  std::optional<int> firstProTool() const override { return firstProToolOfCategory(); }
  Scene* replacePre();
  Scene* replace();

  Sprite* cream_ = nullptr;
  std::array<Ref<Pomeli::DaubableScar>, 3> daubs_;
  bool drawersAside_ = false;
};

}  // namespace sweetshop
