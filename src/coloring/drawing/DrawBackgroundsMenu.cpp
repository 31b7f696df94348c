/*
 * Joins a two-way type switch to a grid of backgrounds, and keeps the result in data_. A tap on
 * the switch goes to showType, which refills the grid; a tap in the grid goes to chooseBackground,
 * which stores the index, reports it and closes. Each type has an index of its own, so switching
 * back and forth loses neither.
 */
#include "coloring/drawing/DrawBackgroundsMenu.h"

namespace sweetshop {
namespace {

constexpr auto kPanel = "DrawResources/ui/draw_uibg4.png";
constexpr auto kColoursIcon = "draw_xzic1.png";
constexpr auto kWallpapersIcon = "draw_xzic2.png";
constexpr auto kEndOfRow = "draw_ui2y.png";

}  // namespace

DrawBgTypeSegmentedControl::DrawBgTypeSegmentedControl() : ButtonChoice({266, 54}) {
  const auto standAt = [this](float x, Button* button) {
    button->setAnchor(kCentreLeft);
    button->setPosition({x, height() / 2});
    return button;
  };
  // The order here is the order of BgType, because showType is given the segment's index cast to
  // that type.
  setAllButtons({standAt(0, segment("draw_ui2z.png", "draw_ui2zd.png", kColoursIcon)),
                 standAt(89, segment("draw_ui2zj.png", "draw_ui2zjd.png", kWallpapersIcon))});
  // The place of the device's album, from which the game takes no pictures.
  addChild(standAt(177, plainButton(kEndOfRow)));
}

Button* DrawBgTypeSegmentedControl::segment(std::string_view normal, std::string_view selected, std::string_view icon) {
  Button* button = plainButton(normal, selected);
  setIcon(*button, ControlState::kNormal, {{icon}}, 0.8F);
  setIcon(*button, ControlState::kDisabled, {{icon}});
  return button;
}

DrawBackgroundsMenu::DrawBackgroundsMenu(const DataControl& data)
    : DropDownPanel(
          {.picture = kPanel, .belowCentre = 35, .closeFromCorner = {15, 15}, .starsFromTop = 16, .titleFromTop = 34}),
      data_(data) {
  setTitle("Background");
  backgrounds_ = place(panel(), DrawBackgroundListLayer::create(244, 254), {.at = kCentre, .points = {0, -16}});
  backgrounds_->onValueChanged([this] { chooseBackground(); });
  types_ = place(panel(), DrawBgTypeSegmentedControl::create(), {.at = kTopCentre, .points = {0, -68}});
  types_->onValueChanged([this] { showType(static_cast<BgType>(types_->getSelectedIndex())); });
  // Both children must be in place by now, as showType uses them.
  showType(data.type);
}

void DrawBackgroundsMenu::showType(BgType type) {
  // The type is stored first because currentIndex() depends on it, and the grid is refilled before
  // its selection is set because refilling clears it. With colour 3 and wallpaper 1 stored, a
  // switch to wallpapers selects cell 1.
  data_.type = type;
  types_->setSelectedIndex(static_cast<int>(type));
  backgrounds_->setBgType(type);
  backgrounds_->setSelectedIndex(currentIndex());
}

void DrawBackgroundsMenu::chooseBackground() {
  // Writes through the reference into the index of the type on show.
  currentIndex() = backgrounds_->getSelectedIndex();
  if (onBgStyleChanged_) onBgStyleChanged_();
  close();
}

}  // namespace sweetshop
