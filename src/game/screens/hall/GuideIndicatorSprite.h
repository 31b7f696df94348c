#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// An arrow that points at a control. It stands by the end of its tail.
class GuideIndicatorSprite : public Sprite {
 public:
  enum class Direction { kDown, kUp, kRight, kLeft };

  static GuideIndicatorSprite* create(Direction direction) { return make<GuideIndicatorSprite>(direction); }

  explicit GuideIndicatorSprite(Direction direction);

  // Bounces the way it points, for ever.
  void runJumpAction();
  // From where it stands to the furthest that its tip gets.
  float reach() const;

 private:
  Direction direction_;
};

}  // namespace sweetshop
