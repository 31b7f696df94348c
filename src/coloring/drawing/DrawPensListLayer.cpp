/*
 * Offers the colours of one pen as a grid of cells, one for each catalogue entry and in the same
 * order, so that the chosen index can serve as the pen's colour index. A new pen type replaces the
 * cells and clears the selection, so setPenType must come before setSelectedIndex.
 */
#include "coloring/drawing/DrawPensListLayer.h"

#include "coloring/ResourcesLoader.h"

namespace sweetshop {
namespace {

constexpr auto kCell = "draw_xzd1.png";
constexpr auto kSelectedCell = "draw_xzd.png";
constexpr auto kPencilScribble = "draw_qbbc.png";
constexpr auto kGlowingScribble = "draw_scb.png";
constexpr auto kScribbleInside = "draw_sscb1.png";
constexpr auto kScribbleOutside = "draw_sscb2.png";
constexpr auto kChalkScribble = "draw_fbbc.png";
constexpr auto kRainbowCell = "draw_cbd.png";

}  // namespace

void DrawPensListLayer::setPenType(PenType type) {
  // The same type again changes nothing; the first call finds type_ empty and builds.
  if (std::exchange(type_, type) == type) return;
  setAllButtons(cellsFor(type));
  // The random colour pen has a single cell, and one column puts it in the middle of the node.
  setLayout(type == PenType::kRandomColor ? 1 : 6);
}

std::vector<Button*> DrawPensListLayer::cellsFor(PenType type) {
  std::vector<Button*> cells;
  // The scribble moves down with the pressed look of its cell: a drop of 4 gives the disabled icon
  // an offset of {0, -4}.
  const auto addCell = [&cells](const Layers& scribble, float dropWhenSelected, float scale = 1) {
    Button* cell = cells.emplace_back(plainButton(kCell, kSelectedCell));
    setIcon(*cell, ControlState::kNormal, scribble, scale);
    setIcon(*cell, ControlState::kDisabled, scribble, scale, {0, -dropWhenSelected});
  };
  switch (type) {
    case PenType::kNormal:
      for (const auto& pen : catalogue().getNormalPenFiles()) addCell({{kPencilScribble, pen.color}}, 1);
      break;
    case PenType::kHighlighter:
      for (const auto& pen : catalogue().getLightPenFiles()) addCell({{kGlowingScribble, pen.color}}, 1, 0.6F);
      break;
    case PenType::kDoubleColor:
      for (const auto& pen : catalogue().getDoubleColorPenFiles()) {
        // Two layers, tinted separately, make up one scribble.
        addCell({{kScribbleInside, pen.colors.inside}, {kScribbleOutside, pen.colors.outside}}, 2);
      }
      break;
    case PenType::kChalk:
      for (const auto& pen : catalogue().getChalkPenFiles()) addCell({{kChalkScribble, pen.color}}, 4);
      break;
    case PenType::kRandomColor:
      // Without a selected look this cell is never disabled, so it can be tapped even when its
      // index is already the chosen one.
      cells.push_back(plainButton(kRainbowCell));
      break;
  }
  return cells;
}

}  // namespace sweetshop
