#pragma once

#include "engine/Engine.h"

// Small things that draw the eye to a button.
namespace sweetshop {

// An arrow that points down and to the left, nodding for ever.
Sprite* noddingArrow(float secondsPerFrame = 0.15F);

// A throbbing mark for a medal button, shown only while there is a new medal to see.
class NewMedalBadge : public Sprite {
 public:
  static NewMedalBadge* create() { return make<NewMedalBadge>(); }

  NewMedalBadge();

 protected:
  void onEnter() override;
};

}  // namespace sweetshop
