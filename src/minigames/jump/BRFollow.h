#pragma once

#include "minigames/shell/ParallaxFollow.h"

namespace sweetshop::jump {

// The camera: it keeps the jumper a little below the middle of the window.
class BRFollow : public ParallaxFollow {
 public:
  BRFollow(Node* jumper, Rect bounds, Node* backdrop) : ParallaxFollow(jumper, bounds, {0.5F, 0.4F}, backdrop) {}
};

}  // namespace sweetshop::jump
