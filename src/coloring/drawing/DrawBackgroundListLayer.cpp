/*
 * Fills the grid with a cell for each catalogue entry of the current type, in catalogue order, so
 * that a cell's index is also the entry's index. Changing the type rebuilds the cells and clears
 * the selection, which the caller must then set again.
 */
#include "coloring/drawing/DrawBackgroundListLayer.h"

#include "coloring/ResourcesLoader.h"

namespace sweetshop {
namespace {

constexpr auto kSelectionFrame = "draw_xzk.png";

}  // namespace

void DrawBackgroundListLayer::setBgType(BgType type) {
  // Asking for the type already shown keeps the cells and their selection.
  if (std::exchange(type_, type) == type) return;
  std::vector<Button*> cells;
  if (type == BgType::kPureColor) {
    for (const Color color : catalogue().getPureColorBackgroundColors()) {
      cells.push_back(cell(catalogue().getPureColorBackgroundFile().thumbnail, color, 0.65F, 1));
    }
  } else {
    for (const PomeliDraw::BackgroundFile& wallpaper : catalogue().getImageBackgroundFiles()) {
      // Brings the thumbnail to the frame's width. With a frame 60 wide and a thumbnail 120 wide,
      // fit is 0.5 and the frame is given the inverse, 2.
      const float fit = pictureSize(kSelectionFrame).width / pictureSize(wallpaper.thumbnail).width;
      cells.push_back(cell(wallpaper.thumbnail, kWhite, fit, 1 / fit));
    }
  }
  setAllButtons(cells);
  setLayout(type == BgType::kPureColor ? 6 : 4);
}

Button* DrawBackgroundListLayer::cell(std::string_view thumbnail, Color color, float scale, float frameScale) {
  // Both states share the thumbnail, so the frame alone marks the chosen cell.
  Button* cell = plainButton(thumbnail, thumbnail);
  cell->setColor(color);
  for (Node* background : cell->children()) background->setScale(scale);
  setIcon(*cell, ControlState::kDisabled, {{kSelectionFrame}}, frameScale);
  return cell;
}

}  // namespace sweetshop
