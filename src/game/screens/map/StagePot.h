#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// The pot on the map that offers the next stage for coins and diamonds together.
class StagePot : public Sprite {
 public:
  static constexpr int kLastStageOnSale = 5;

  static StagePot* create(Callback onBuy) { return make<StagePot>(std::move(onBuy)); }

  explicit StagePot(Callback onBuy);

  // Where it stands for the player's stage, in fractions of the map's first tile.
  static Vec2 placeOnMap();

  // Shrinks away, and takes no more presses.
  void dismiss();

 private:
  void addArrow(int currentStage);
};

}  // namespace sweetshop
