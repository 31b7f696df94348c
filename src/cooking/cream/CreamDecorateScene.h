#pragma once

#include "cooking/kit/ToppingsScene.h"

namespace sweetshop {

// Toppings for the ice-cream cup. Next settles the order.
class CreamDecorateScene : public ToppingsScene {
 public:
  // The dessert is the sauced ice cream without its cup, already at its place.
  static Scene* scene(Node* dessert) { return Scene::with(make<CreamDecorateScene>(dessert)); }

  explicit CreamDecorateScene(Node* dessert);
  bool init() override;

 private:
  Ref<Node> dessert_;
  Ref<Node> toppings_;
};

}  // namespace sweetshop
