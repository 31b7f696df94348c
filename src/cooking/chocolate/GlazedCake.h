#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// The three sprites of the cake, which travel from the glazing step to the display. Toppings and the candle are
// children of the glaze.
struct GlazedCake {
  // In the flavour that was ordered, standing where it does on the counter.
  static GlazedCake ofTheOrder();

  // They keep their places, and whatever they were doing stops.
  void moveInto(Node* layer) const;

  Ref<Sprite> plate;
  Ref<Sprite> sponge;
  Ref<Sprite> glaze;
};

}  // namespace sweetshop
