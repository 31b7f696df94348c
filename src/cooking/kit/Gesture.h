#pragma once

#include "engine/Engine.h"

// What the gesture sprites have in common.
namespace sweetshop {

// They are served after every button and pop-up.
inline constexpr int kGesturePriority = 1;

// Runs a callback if there is one. It runs a copy, so the callback may replace itself.
inline void notify(const Callback& callback) {
  if (const Callback copy = callback) copy();
}

}  // namespace sweetshop
