#pragma once

#include "coloring/drawing/ButtonChoice.h"
#include "coloring/drawing/PenSettings.h"

namespace sweetshop {

// The five pens in a row, in the order of PenType.
class DrawPenTypeSegmentedControl : public ButtonChoice {
 public:
  static DrawPenTypeSegmentedControl* create() { return make<DrawPenTypeSegmentedControl>(); }

  DrawPenTypeSegmentedControl();

  // Shows each pen in its colour, and selects the one in hand.
  void showPens(const PenSettings& settings);
};

}  // namespace sweetshop
