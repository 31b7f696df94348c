#pragma once

#include <array>

#include "cooking/kit/PickerScene.h"

namespace sweetshop {

// One of six creams is picked, and the bag pipes it onto the cup in three strokes.
class SmoothiesDaubButterScene : public PickerScene {
 public:
  static Scene* scene() { return Scene::with(make<SmoothiesDaubButterScene>()); }

  SmoothiesDaubButterScene();
  bool init() override;

 private:
  void addCup();
  void itemPicked(int index) override;
  void squeeze();
  void liftCup();
  Scene* handOver();

  Node* dish_ = nullptr;
  std::array<Sprite*, 3> layers_{};  // The last one is the whole swirl.
  Sprite* bag_ = nullptr;
  Sprite* nozzle_ = nullptr;
};

}  // namespace sweetshop
