/*
 * Edits a copy of the pen settings through three controls: the row of pens, the colours of the
 * current pen, and a slider for its width. Each handler writes to data_ and then refreshes what
 * depends on it. Colour and width are kept per pen through current(), so a change of pen brings
 * back that pen's own values. A listener reads the result from getDataControl().
 */
#include "coloring/drawing/DrawPensMenu.h"

namespace sweetshop {
namespace {

constexpr auto kPanel = "DrawResources/ui/draw_uibg3.png";
constexpr auto kThumb = "draw_tan.png";

// Indexed by PenType, so the order must follow it.
constexpr const char* kTitles[kPenTypeCount] = {"Pencil", "Highlighter", "Two-color Pen", "Chalk", "Color Pen"};
constexpr auto kOpeningDoubleColorTitle = "Two-color pen";

// How thick a line the slider's ends stand for.
constexpr float kThinnest = 0.5F;
constexpr float kThickest = 2.5F;

// The pens with a rim draw twice as thick as their width.
float thicknessPerWidth(PenType type) { return type == PenType::kHighlighter || type == PenType::kDoubleColor ? 2 : 1; }

}  // namespace

DrawPensMenu::DrawPensMenu(const DataControl& data)
    : DropDownPanel(
          {.picture = kPanel, .belowCentre = 35, .closeFromCorner = {15, 15}, .starsFromTop = 16, .titleFromTop = 34}),
      data_(data) {
  slider_ = place(panel(), Slider::create({170, 37}, kThumb), {.at = kBottomCentre, .points = {-28, 72}});
  slider_->setTouchPriority(kMenuPriority);
  slider_->on(ControlEvent::kValueChanged, [this] { chooseWidth(); });
  widthIndicator_ = place(panel(), PomeliDraw::kRoundTip, {.at = kBottomCentre, .points = {100, 72}});

  pens_ = place(panel(), DrawPenTypeSegmentedControl::create(), {.at = kTopCentre, .points = {0, -68}});
  pens_->onValueChanged([this] { choosePen(); });
  colors_ = place(panel(), DrawPensListLayer::create(250, 210), {.at = kCentre});
  colors_->onValueChanged([this] { chooseColor(); });

  // Every control must exist before this, since showPen updates them all.
  showPen();
  // Replaces the title showPen has just set; a later return to this pen shows the one from
  // kTitles.
  if (data_.type == PenType::kDoubleColor) setTitle(kOpeningDoubleColorTitle);
}

void DrawPensMenu::showPen() {
  setTitle(kTitles[static_cast<size_t>(data_.type)]);
  pens_->showPens(data_);
  // The colours are swapped before the selection is set, because new cells start with none chosen.
  colors_->setPenType(data_.type);
  colors_->setSelectedIndex(data_.current().colorIndex);

  // The slider works in drawn thickness, not in stored width. A highlighter of width 0.75 has
  // thickness 1.5, which puts the slider at (1.5 - 0.5) / 2 = 0.5.
  const float thickness = data_.current().width * thicknessPerWidth(data_.type);
  slider_->setValue((thickness - kThinnest) / (kThickest - kThinnest));
  widthIndicator_->setScale(thickness);
}

void DrawPensMenu::choosePen() {
  data_.type = static_cast<PenType>(pens_->getSelectedIndex());
  showPen();
  if (onPenStyleChanged_) onPenStyleChanged_();
}

void DrawPensMenu::chooseColor() {
  data_.current().colorIndex = colors_->getSelectedIndex();
  // The pen's icon is drawn in its colour, so the row needs the new one too.
  pens_->showPens(data_);
  if (onPenStyleChanged_) onPenStyleChanged_();
  close();
}

void DrawPensMenu::chooseWidth() {
  // The reverse of the sum in showPen: a slider at 0.5 gives thickness 1.5, stored as 0.75 for a
  // highlighter and 1.5 for a pencil.
  const float thickness = mix(kThinnest, kThickest, slider_->value());
  data_.current().width = thickness / thicknessPerWidth(data_.type);
  widthIndicator_->setScale(thickness);
}

}  // namespace sweetshop
