/*
 * Draws the pen button from three remembered values: pen type, colour and whether it is lit. Each
 * setter changes one of them and has showLook build the whole picture again, so the setters can be
 * called in any order.
 */
#include "coloring/book/ColorinFillScenePenButton.h"

#include "coloring/ResourcesLoader.h"
#include "coloring/book/ToolButtons.h"

namespace sweetshop {
namespace {

constexpr auto kCrayonWax = "coloring_lbbicd.png";
constexpr auto kCrayon = "coloring_lbbic.png";
constexpr auto kBrushPaint = "coloring_szbicd.png";
constexpr auto kBrush = "coloring_szbic.png";

}  // namespace

ColorinFillScenePenButton::ColorinFillScenePenButton(Callback onTap) : MenuItem({.onTap = std::move(onTap)}) {
  selected();
}

void ColorinFillScenePenButton::setColorinFillPenType(ColorinFillPenType type) {
  type_ = type;
  selected();
}

void ColorinFillScenePenButton::setPenColor(int index) {
  penColor_ = catalogue().getUsedColorAtIndex(index);
  // Passes the present state back in, so a new colour does not light an unlit button.
  showLook(lit_);
}

void ColorinFillScenePenButton::showLook(bool lit) {
  lit_ = lit;
  const bool crayon = type_ == ColorinFillPenType::kCrayon;
  // Only the middle layer takes the colour; the plate and the pen's own picture keep theirs. Both
  // looks are the same, so a press changes nothing.
  const Layers look{
      {lit ? kLitToolPlate : kToolPlate}, {crayon ? kCrayonWax : kBrushPaint, penColor_}, {crayon ? kCrayon : kBrush}};
  setToolLooks(*this, look, look);
}

}  // namespace sweetshop
