#pragma once

#include "minigames/shell/MiniGameUtil.h"

// Measures and tests for the games' rules.
namespace sweetshop {

// What the head-up display covers of the window's top.
inline constexpr float kHudHeight = 100;

// Unlike Rect::intersects, edges that only touch do not count.
inline bool overlap(const Rect& a, const Rect& b) { return !a.intersection(b).isEmpty(); }

// A whole number between the two, which are rounded down first.
inline float randomWhole(float low, float high) {
  return static_cast<float>(createRandomInt(static_cast<int>(low), static_cast<int>(high)));
}

}  // namespace sweetshop
