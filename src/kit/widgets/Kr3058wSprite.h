#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// The badge of the game portal: nine letters that pulse one after another, on an arc about the badge's origin or, with
// no radius, in a row.
class Kr3058wSprite : public Node {
 public:
  static Kr3058wSprite* create(float offsetAlpha, float radius, float animStartDelay) {
    return make<Kr3058wSprite>(offsetAlpha, radius, animStartDelay);
  }

  Kr3058wSprite(float offsetAlpha, float radius, float animStartDelay)
      : offsetAlpha_(offsetAlpha), radius_(radius), animStartDelay_(animStartDelay) {}
  bool init() override;

  float getOffsetAlpha() const { return offsetAlpha_; }
  float getRadius() const { return radius_; }
  float getAnimStartDelay() const { return animStartDelay_; }

 private:
  void standInRow(float length);
  void standOnArc(float length);

  float offsetAlpha_;
  float radius_;
  float animStartDelay_;
};

}  // namespace sweetshop
