#pragma once

#include "engine/Engine.h"

// The small motions that many screens share.
namespace sweetshop {

// How large a node pops in, for how long, before it settles.
inline constexpr float kPopInOvershoot = 1.2F;
inline constexpr float kPopInGrowSeconds = 0.2F;

// Shrinks the node to nothing now; after the wait it grows a little too large and settles at `scale`.
void popIn(Node* node, float wait, float settleSeconds = 0.1F, float scale = 1);

// To `scale` and back to `rest` for ever, each way in that time.
ActionPtr pulse(float secondsEachWay, float scale, float rest = 1);

// Fades out and in for ever.
ActionPtr glimmer(float secondsEachWay);

// Adds a particle system that removes itself when it is done.
ParticleSystem* placeParticles(Node* parent, std::string_view file, const Placement& placement = {});

}  // namespace sweetshop
