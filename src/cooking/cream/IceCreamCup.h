#pragma once

#include "engine/Engine.h"

namespace sweetshop {

inline constexpr auto kPortionPicture = "rosefrostcup/bjl/bjl_bjl.png";

// The portions of ice cream in the order of piping. Their positions are always in the space of the cup's back.
using Portions = std::vector<Ref<Sprite>>;

// The two pictures of the chosen cup. The ice cream and its toppings lie between them.
struct IceCreamCup {
  enum Depth { kBackDepth = 4, kDessertDepth, kToppingsDepth = 7, kFrontDepth = 9 };
  // Where it stands from the sauce on, in fractions of the layer.
  static constexpr Vec2 kOnTheCounter{0.5F, 0.35F};

  static IceCreamCup standIn(Node* layer, Vec2 at = kOnTheCounter);
  // Makes it that one of the ten, for the later screens too.
  void choose(int index) const;

  Sprite* back = nullptr;
  Sprite* front = nullptr;
};

}  // namespace sweetshop
