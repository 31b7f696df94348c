#include "kit/engagement/PulsingButton.h"

namespace sweetshop {

void PulsingButton::startAnimation() {
  stopAnimation();
  run(forever(sequence(delay(restSeconds_), repeat(2, sequence(scaleTo(0.25F, kSwell), scaleTo(0.15F, 1))))));
}

void PulsingButton::stopAnimation() {
  stopAllActions();
  setScale(1);
}

}  // namespace sweetshop
