#pragma once

#include "engine/Engine.h"

// How utensils come and go: by the right edge of the window.
namespace sweetshop {

inline constexpr float kUtensilMoveSeconds = 0.6F;

// Takes a utensil that stands at its place out beyond the edge, and lets it move back there.
void moveIn(Node* utensil, Callback onArrival, float seconds = kUtensilMoveSeconds);

// For a utensil to run: out beyond the edge, at the height that it has now.
ActionPtr moveOut(const Node* utensil, float seconds = kUtensilMoveSeconds);

// Shows the pictures in turn, that many times over.
ActionPtr flicker(const std::vector<std::string>& pictures, float secondsPerFrame, int cycles);

}  // namespace sweetshop
