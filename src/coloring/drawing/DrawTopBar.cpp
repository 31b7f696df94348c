/*
 * Builds a row of plate buttons over the bar's picture, then lets the scene swap the pen and stamp
 * icons and choose which tool is lit. Pen and stamp get no icon here, so they show a bare plate
 * until reloadPenButton and reloadStampButton are called.
 */
#include "coloring/drawing/DrawTopBar.h"

#include "coloring/ResourcesLoader.h"

namespace sweetshop {
namespace {

constexpr auto kBar = "DrawResources/ui/draw_xdt.png";
constexpr auto kPlate = "draw_zjt1.png";
constexpr auto kLitPlate = "draw_zjtd.png";
constexpr auto kBackPlate = "draw_zfh1.png";
constexpr auto kLitBackPlate = "draw_zfh2.png";
constexpr auto kSavePlate = "draw_yjt1.png";
constexpr auto kLitSavePlate = "draw_yjtd.png";
constexpr auto kEraser = "draw_xp.png";
constexpr auto kWallpaper = "draw_tz.png";
constexpr auto kSave = "draw_xz2.png";

// An icon belongs to one control state, so all three are set together. Pressed and selected share
// the larger scale, which makes a held or chosen button grow.
void setIcons(Button& button, const Layers& icon, float scale, float litScale) {
  setIcon(button, ControlState::kNormal, icon, scale);
  setIcon(button, ControlState::kPressed, icon, litScale);
  setIcon(button, ControlState::kSelected, icon, litScale);
}

}  // namespace

DrawTopBar::DrawTopBar(Size size) {
  Node::setSize(size);
  place(this, kBar, {.at = kCentre, .z = -1});
  // The offsets place left edges, not centres: from -156 to 104 in steps of 52, six slots that run
  // evenly to either side of the middle.
  back_ = addButton(-156, kBackPlate, ControlState::kPressed, kLitBackPlate);
  // Lit while selected, so the light outlasts the touch. Background and save are lit only while
  // pressed.
  pen_ = addButton(-104, kPlate, ControlState::kSelected, kLitPlate);
  stamp_ = addButton(-52, kPlate, ControlState::kSelected, kLitPlate);
  eraser_ = addButton(0, kPlate, ControlState::kSelected, kLitPlate);
  background_ = addButton(52, kPlate, ControlState::kPressed, kLitPlate);
  save_ = addButton(104, kSavePlate, ControlState::kPressed, kLitSavePlate);

  back_->setEnabled(false);
  setIcons(*eraser_, {{kEraser}}, 0.7F, 1);
  setIcons(*background_, {{kWallpaper}}, 0.7F, 0.84F);
  setIcons(*save_, {{kSave}}, 1, 1.2F);
  save_->run(heartbeat());
}

Button* DrawTopBar::addButton(float fromCentre, std::string_view plate, ControlState litState,
                              std::string_view litPlate) {
  Button* button = Button::create({.normal = plate, .zoom = false});
  button->setBackground(litState, litPlate);
  return place(this, button, {.at = kCentre, .points = {fromCentre, 0}, .anchor = kCentreLeft});
}

// Sets all three on each call, so choosing one tool also puts out the one before it.
void DrawTopBar::setSelectedButtonType(SelectedButtonType type) {
  pen_->setSelected(type == SelectedButtonType::kPen);
  stamp_->setSelected(type == SelectedButtonType::kStamp);
  eraser_->setSelected(type == SelectedButtonType::kEraser);
}

void DrawTopBar::reloadPenButton(const Layers& icon) { setIcons(*pen_, icon, 0.7F, 1); }

void DrawTopBar::reloadStampButton(int stamp) { setIcons(*stamp_, {{stampPicture(stamp)}}, 0.5F, 0.65F); }

}  // namespace sweetshop
