#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// A sample of clipping: one picture cut to the shape of another.
class TestClipLayer : public Layer {
 public:
  static TestClipLayer* create() { return make<TestClipLayer>(); }
  static Scene* scene() { return Scene::with(create()); }

  bool init() override;
};

}  // namespace sweetshop
