#pragma once

#include "minigames/ladder/LadderRules.h"

namespace sweetshop::ladder {

// Shows a step: a wobbling cloud with its treat or its bomb.
class LadderProp : public Node {
 public:
  static LadderProp* create(const Step& step) { return make<LadderProp>(step); }
  // Every cloud is as wide.
  static float cloudWidth();

  explicit LadderProp(const Step& step);

  // The figure has landed: the treat goes and the cloud dips.
  void propFadeOut();

 private:
  Ref<Sprite> cloud_;
  Ref<Sprite> item_;
};

}  // namespace sweetshop::ladder
