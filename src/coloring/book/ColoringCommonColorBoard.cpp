/*
 * Keeps two rows of items, crayons and paint pots, and slides the row for the current pen into the
 * strip while the other leaves it.
 */
#include "coloring/book/ColoringCommonColorBoard.h"

#include "coloring/ResourcesLoader.h"

namespace sweetshop {
namespace {

constexpr auto kCrayonWax = "coloring_lbd.png";
constexpr auto kCrayon = "coloring_lb.png";
constexpr auto kPotPaint = "coloring_suys.png";
constexpr auto kPot = "coloring_suyd.png";

}  // namespace

ColoringCommonColorBoard::ColoringCommonColorBoard(ChoiceCallback onChoice)
    : RecentStrip({kFirstColor, 3, 10, 13, 15}, std::move(onChoice)) {}

bool ColoringCommonColorBoard::init() {
  crayons_ = addRow([] { return PDChangeColorMenuItem::create(kCrayonWax, kCrayon); }, 20, {27, 0});
  // Starts one strip height lower than the crayons, so the crayons are the row in sight at first,
  // as the crayon is the default pen.
  pots_ = addRow([] { return PDChangeColorMenuItem::create(kPotPaint, kPot); }, 14, {27, -height()});
  return true;
}

void ColoringCommonColorBoard::setPenType(ColorinFillPenType type) {
  slide(*crayons_, type == ColorinFillPenType::kCrayon);
  slide(*pots_, type == ColorinFillPenType::kPaint);
}

void ColoringCommonColorBoard::show(PDChangeColorMenuItem& item, int index) const {
  item.setColor(catalogue().getUsedColorAtIndex(index));
}

void ColoringCommonColorBoard::slide(Menu& row, bool intoSight) const {
  row.stopAllActions();
  // The two resting places are one strip height apart: with a height of 62 they are 31 and -31.
  // Only y changes, so each row keeps its indent.
  row.run(moveTo(0.4F, {row.x(), intoSight ? height() / 2 : -height() / 2}));
}

}  // namespace sweetshop
