#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// Fills up to the share of the possible coins that was earned, and writes "earned / possible" over it.
class EarningsBar : public Sprite {
 public:
  struct Layout {
    float digitScale;
    // Across the bar.
    float earnedAt;
    float slashAt;
    float possibleAt;
    bool wholePercents = false;
  };

  static EarningsBar* create(int earned, int possible, const Layout& layout) {
    return make<EarningsBar>(earned, possible, layout);
  }
  EarningsBar(int earned, int possible, const Layout& layout);

 private:
  void write(std::string_view text, float across, float scale);
};

}  // namespace sweetshop
