/*
 * Builds shared animations out of engine actions, for callers to run or to have started on a node.
 */
#include "kit/Motions.h"

namespace sweetshop {

void popIn(Node* node, float wait, float settleSeconds, float scale) {
  node->setScale(0);
  // With a wait of 0.5 and the defaults, the node reaches 1.2 at 0.7 seconds and rests at 1 from
  // 0.8.
  node->run(sequence(delay(wait), scaleTo(kPopInGrowSeconds, kPopInOvershoot), scaleTo(settleSeconds, scale)));
}

ActionPtr pulse(float secondsEachWay, float scale, float rest) {
  return forever(sequence(scaleTo(secondsEachWay, scale), scaleTo(secondsEachWay, rest)));
}

ActionPtr glimmer(float secondsEachWay) { return forever(sequence(fadeOut(secondsEachWay), fadeIn(secondsEachWay))); }

ParticleSystem* placeParticles(Node* parent, std::string_view file, const Placement& placement) {
  ParticleSystem* particles = place(parent, ParticleSystem::create(file), placement);
  // A null result from place is passed on to the caller.
  if (particles) particles->setRemoveWhenDone(true);
  return particles;
}

}  // namespace sweetshop
