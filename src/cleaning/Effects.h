#pragma once

#include <vector>

#include "engine/Engine.h"

// What the cleaning screen and its kinds of dirt have in common.
namespace sweetshop {

inline constexpr auto kArrow = "ui/ui_jt_1.png";
// Of particles in their parent.
inline constexpr int kParticleDepth = 100;

// For a sprite of kArrow, for ever.
ActionPtr arrowBlink();

// The reward for a job done, at a point of `parent`.
void showerStars(Node* parent, Vec2 point);

// Gives the node another parent without moving it on the screen.
void reparentInPlace(Node* node, Node* parent, int z);

// Takes one of the free places out of the list, which must not be empty.
Vec2 takeRandomSlot(std::vector<Vec2>& slots);
inline float randomAngle() { return randomUnit() * 360; }

}  // namespace sweetshop
