/*
 * Lines up the pen segments and dresses each in the icon its settings give. A segment's index is
 * cast to and from PenType, so the table must keep that order. showPens can be called again
 * whenever a colour or the pen changes.
 */
#include "coloring/drawing/DrawPenTypeSegmentedControl.h"

namespace sweetshop {
namespace {

struct Segment {
  float x;
  const char* normal = "draw_uizj.png";
  const char* selected = "draw_uizjd.png";
};

// The end segments have pictures of their own; the three between them use the defaults.
constexpr Segment kSegments[kPenTypeCount] = {
    {27, "draw_uiz.png", "draw_uizd.png"}, {80}, {132}, {184}, {237, "draw_uiy.png", "draw_uiyd.png"}};

}  // namespace

DrawPenTypeSegmentedControl::DrawPenTypeSegmentedControl() : ButtonChoice({264, 54}) {
  std::vector<Button*> buttons;
  for (const Segment& segment : kSegments) {
    buttons.emplace_back(plainButton(segment.normal, segment.selected))->setPosition({segment.x, height() / 2});
  }
  // Chooses when the finger lifts inside the button, instead of on the default kDown.
  setAllButtons(buttons, ControlEvent::kUpInside);
}

void DrawPenTypeSegmentedControl::showPens(const PenSettings& settings) {
  for (int index = 0; index < kPenTypeCount; ++index) {
    const Layers icon = settings.icon(static_cast<PenType>(index));
    setIcon(*button(index), ControlState::kNormal, icon, 0.58F);
    setIcon(*button(index), ControlState::kDisabled, icon, 0.82F);
  }
  setSelectedIndex(static_cast<int>(settings.type));
}

}  // namespace sweetshop
