#pragma once

#include <vector>

#include "engine/Engine.h"

// What the kinds of dirt have in common.
namespace sweetshop {

// Of particles in their parent.
inline constexpr int kParticleDepth = 100;

// The reward for a job done, at a point of `parent`.
void showerStars(Node* parent, Vec2 point);

// Gives the node another parent without moving it on the screen.
void reparentInPlace(Node* node, Node* parent, int z);

// Takes one of the free places out of the list, which must not be empty.
Vec2 takeRandomSlot(std::vector<Vec2>& slots);
inline float randomAngle() { return randomUnit() * 360; }

}  // namespace sweetshop
