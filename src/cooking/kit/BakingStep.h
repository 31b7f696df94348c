#pragma once

#include "cooking/kit/StepScene.h"

namespace sweetshop {

// A step at the oven: the player winds the timer, and the food bakes while it runs back.
class BakingStep : public StepScene {
 public:
  using StepScene::StepScene;

 protected:
  // Lays a picture of the oven's size into it, over those that are there.
  Sprite* putInOven(std::string_view picture, int opacity = kOpaque);
  // Builds the oven round the food. Both are fractions of the door's height: how far it sinks below the window, and
  // how high the dial sits.
  void addOven(float doorSunk, float dialHeight);

  // The timer has started.
  virtual void bake() = 0;

 private:
  void didStartRunning();
  void didStopRunnin();
};

}  // namespace sweetshop
