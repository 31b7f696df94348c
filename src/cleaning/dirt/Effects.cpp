/*
 * Small helpers for rewards, for moving nodes between parents and for handing out places.
 */
#include "cleaning/dirt/Effects.h"

#include "kit/Motions.h"

namespace sweetshop {
namespace {

constexpr auto kStars = "particles/done4.plist";

}  // namespace

void showerStars(Node* parent, Vec2 point) { placeParticles(parent, kStars, {.points = point, .z = kParticleDepth}); }

// The position is converted through the window while the node still has its old parent, which it
// must have.
void reparentInPlace(Node* node, Node* parent, int z) {
  node->setPosition(parent->toLocal(node->parent()->toWorld(node->position())));
  parent->addChild(node, z);
}

// The place is copied first, because erasing invalidates the iterator.
Vec2 takeRandomSlot(std::vector<Vec2>& slots) {
  const auto chosen = slots.begin() + randomInt(0, static_cast<int>(slots.size()) - 1);
  const Vec2 slot = *chosen;
  slots.erase(chosen);
  return slot;
}

}  // namespace sweetshop
