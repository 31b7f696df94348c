#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// Three stars to sprinkle along the top of a panel.
class StarsBar : public Node {
 public:
  static StarsBar* create() { return make<StarsBar>(); }

  StarsBar() {
    Node::setSize({320, 80});
    setAnchor(kCentre);
    place(this, "ui_xx1.png", {.points = {70, 35}});
    place(this, "ui_xx2.png", {.points = {143, 52}});
    place(this, "ui_xx3.png", {.points = {240, 27}});
  }
};

}  // namespace sweetshop
