/*
 * Offers the two pens as menu items and reports the one tapped. The pen in use is marked by
 * disabling its item, whose disabled picture carries the tick. The owner should call
 * setFillBoardPenType before showing the panel, as the constructor marks neither pen.
 */
#include "coloring/book/ColorinPenPopLayer.h"

namespace sweetshop {
namespace {

constexpr auto kPanel = "coloring/ui/coloring_tcbg.png";
constexpr auto kCrayonPlate = "coloring_lbxzd.png";
constexpr auto kCrayons = "coloring/ui/coloring_lbxz.png";
constexpr auto kPaintPlate = "coloring_szxzd.png";
constexpr auto kPaints = "coloring/ui/coloring_szxz.png";
constexpr auto kTick = "coloring_xzg.png";

}  // namespace

ColorinPenPopLayer::ColorinPenPopLayer(OnChoice onChoice)
    : DropDownPanel({.picture = kPanel, .closeFromCorner = {5, 5}, .starsFromTop = 16}),
      onChoice_(std::move(onChoice)),
      crayon_(penButton(ColorinFillPenType::kCrayon, kCrayonPlate, kCrayons)),
      paint_(penButton(ColorinFillPenType::kPaint, kPaintPlate, kPaints)) {
  place(this, Menu::create({crayon_, paint_}), {.at = kCentre, .z = -1})->alignInRow(20);
}

void ColorinPenPopLayer::setFillBoardPenType(ColorinFillPenType type) {
  // For either type one item is disabled and the other enabled, so there is a single tick.
  crayon_->setEnabled(type != ColorinFillPenType::kCrayon);
  paint_->setEnabled(type != ColorinFillPenType::kPaint);
}

MenuItem* ColorinPenPopLayer::penButton(ColorinFillPenType type, std::string_view plate, std::string_view pen) {
  constexpr float kRoom = 1.1F;
  // Builds a new stack at each call, since the three states need separate nodes. The same room
  // goes to each, enough for the pressed look at 1.1 times the size.
  const auto look = [&](float scale) { return inHolder(stackOf({{plate}, {pen}}), scale, kRoom); };
  Node* ticked = look(1);
  place(ticked, kTick, {.points = {ticked->width() / 2 + 30, pictureSize(plate).height / 2 - 20}});

  // The tick moves first, then the choice is reported, and the panel closes last.
  MenuItem* item = MenuItem::create({.onTap = [this, type] {
    setFillBoardPenType(type);
    if (onChoice_) onChoice_(type);
    close();
  }});
  item->setPicture(ControlState::kNormal, look(1));
  item->setPicture(ControlState::kSelected, look(kRoom));
  item->setPicture(ControlState::kDisabled, ticked);
  return item;
}

}  // namespace sweetshop
