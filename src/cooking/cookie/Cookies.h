#pragma once

#include <array>

#include "engine/Engine.h"

namespace sweetshop {

// The three baked cookies, which travel from the icing to the display. Each carries its own icing, and the left one
// all the toppings.
struct Cookies {
  // Plain, and in the shape that was ordered.
  static Cookies ofTheOrder();

  // Takes them from wherever they are onto a new plate in that layer, and returns the plate.
  Sprite* serveIn(Node* layer) const;
  std::array<Sprite*, 3> all() const { return {left, right, front}; }

  Ref<Sprite> left;
  Ref<Sprite> right;
  Ref<Sprite> front;
};

// The picture of the plate that the order names.
std::string chosenPlate();
// Lays that plate, empty, where it stands in every scene.
Sprite* addChosenPlate(Node* layer);

}  // namespace sweetshop
