#pragma once

#include "engine/Engine.h"
#include "engine/actions/Follow.h"

namespace sweetshop {

// A camera behind which a backdrop moves at a quarter of the speed. Its layer must not be scaled.
class ParallaxFollow : public Follow {
 public:
  ParallaxFollow(Node* followed, Rect bounds, Vec2 focus, Node* backdrop)
      : Follow(followed, bounds, focus), backdrop_(backdrop) {}

  void aim(Node& layer) override {
    Follow::aim(layer);
    backdrop_->setPosition(layer.position() / 4);
  }

 private:
  Ref<Node> backdrop_;
};

// It aims at once, so that the first frame is already right.
inline void runCamera(Node* layer, std::unique_ptr<Follow> camera) {
  camera->aim(*layer);
  layer->run(std::move(camera));
}

}  // namespace sweetshop
