#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// Fills up to the share of the possible coins that was earned, and writes "earned / possible" over it.
class EarningsBar : public Sprite {
 public:
  struct Layout {
    float digitScale;
    // The centres across the bar. The earned coins keep as far left of the slash as the possible keep right of it.
    float slashAt;
    float possibleAt;
    bool wholePercents = false;
  };

  static EarningsBar* create(int earned, int possible, const Layout& layout) {
    return make<EarningsBar>(earned, possible, layout);
  }
  EarningsBar(int earned, int possible, const Layout& layout);

 private:
  void write(GlyphLabel* label, float centre, float scale);
};

}  // namespace sweetshop
