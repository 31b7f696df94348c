#pragma once

#include "engine/Engine.h"

namespace sweetshop {

inline constexpr auto kPlainCup = "smoothies/zl/bz/zl_bz_bl_1.png";

// Every screen of the chain sinks the counter by this share of its height.
inline constexpr float kSmoothieCounterSunk = 0.5F;
// Where the finished smoothie stands, in fractions of the reference size.
inline constexpr Vec2 kSmoothiePlace{0.5F, 0.265F};

// A see-through cup with the ordered smoothie in it, and cream or jelly on top.
struct Smoothie {
  static Smoothie standIn(Node* layer, std::string_view cupPicture, std::string_view topPicture);

  Sprite* cup;
  Sprite* top;  // The cup's child.
};

}  // namespace sweetshop
