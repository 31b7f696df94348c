#pragma once

#include "minigames/birdfly/BirdFlyRules.h"
#include "minigames/shell/ParallaxFollow.h"

namespace sweetshop::birdfly {

// The camera: it keeps the bird near the left of the window, and never moves up or down.
class BirdFollow : public ParallaxFollow {
 public:
  BirdFollow(Node* bird, float length, Node* scenery)
      : ParallaxFollow(bird, {0, 0, length, windowSize().height}, {kBirdAcross, 0.5F}, scenery) {}
};

}  // namespace sweetshop::birdfly
