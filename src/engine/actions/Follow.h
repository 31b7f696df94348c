#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

// A camera: moves the layer that it runs on so that one of the layer's children stays at a fixed place in the
// window, and never shows what lies outside `bounds`. It runs for ever.
class Follow : public Action {
 public:
  // `focus` is that place, in fractions of the window. Empty bounds set no limit.
  explicit Follow(Node* followed, Rect bounds = {}, Vec2 focus = kCentre)
      : Action(kEndless), followed_(followed), bounds_(bounds), focus_(focus) {}

  void seek(double /*elapsed*/) final { aim(target()); }

  // Puts `layer` where it belongs now.
  virtual void aim(Node& layer);

 private:
  Ref<Node> followed_;
  Rect bounds_;
  Vec2 focus_;
};

}  // namespace engine
