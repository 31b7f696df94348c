#pragma once

#include <array>

#include "coloring/Brush.h"
#include "coloring/Looks.h"

namespace sweetshop {

enum class PenType { kNormal, kHighlighter, kDoubleColor, kChalk, kRandomColor };

inline constexpr int kPenTypeCount = 5;

// The pen in hand, and the colour and width that each pen was left with.
struct PenSettings {
  struct Pen {
    int colorIndex = 0;  // Into the used colours, or the two-colour pen's pairs.
    float width = 1;
  };

  Pen& current() { return pens[static_cast<size_t>(type)]; }
  const Pen& current() const { return pens[static_cast<size_t>(type)]; }

  // The picture of a pen, in its colour.
  Layers icon(PenType of) const;
  PomeliDraw::Brush* makeBrush() const;

  PenType type = PenType::kNormal;
  std::array<Pen, kPenTypeCount> pens{{{3, 1}, {6, 0.5F}, {3, 0.5F}, {1, 1}, {0, 1}}};
};

}  // namespace sweetshop
