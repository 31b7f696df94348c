#pragma once

#include "cooking/kit/DisplayScene.h"

namespace sweetshop {

// The finished ice-cream cup. Without render textures it can be looked at, but not bitten.
class CreamDisplayScene : public DisplayScene {
 public:
  static Scene* scene(Node* dessert, Node* toppings) { return Scene::with(make<CreamDisplayScene>(dessert, toppings)); }

  CreamDisplayScene(Node* dessert, Node* toppings)
      : DisplayScene({.hint = false, .saveSound = false, .crumbsDepth = 8}), dessert_(dessert), toppings_(toppings) {}
  bool init() override;

 private:
  Ref<Node> dessert_;
  Ref<Node> toppings_;
};

}  // namespace sweetshop
