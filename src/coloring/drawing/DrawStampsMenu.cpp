/*
 * Shows the catalogue's stamps in a grid and lets the player take one. Cells follow the catalogue
 * order, so the selected index is the stamp's number. A tap reports the new stamp and then closes
 * the menu.
 */
#include "coloring/drawing/DrawStampsMenu.h"

#include "coloring/ResourcesLoader.h"

namespace sweetshop {
namespace {

constexpr auto kPanel = "DrawResources/ui/draw_uibg2.png";
constexpr auto kCell = "draw_xkd.png";
constexpr auto kSelectedCell = "draw_xjd.png";

constexpr float kStampScale = 0.45F;

}  // namespace

DrawStampsListLayer::DrawStampsListLayer(Size size) : ButtonChoice(size) {
  std::vector<Button*> cells;
  for (const PomeliDraw::StampFile& stamp : catalogue().getStampFiles()) {
    Button* cell = cells.emplace_back(plainButton(kCell, kSelectedCell));
    setIcon(*cell, ControlState::kNormal, {{stamp.fileName}}, kStampScale);
    // The chosen stamp sits one point lower, to go with the look of its selected cell.
    setIcon(*cell, ControlState::kDisabled, {{stamp.fileName}}, kStampScale, {0, -1});
  }
  setAllButtons(cells);
  setLayout(4);
}

DrawStampsMenu::DrawStampsMenu(int selectedIndex)
    : DropDownPanel(
          {.picture = kPanel, .belowCentre = 40, .closeFromCorner = {15, 5}, .starsFromTop = 4, .titleFromTop = 22}) {
  setTitle("Stamp");
  stamps_ = place(panel(), DrawStampsListLayer::create(260, 280), {.at = kCentre, .points = {0, 6}});
  // Marks the stamp in use without reporting it, since only a tap does that.
  stamps_->setSelectedIndex(selectedIndex);
  stamps_->onValueChanged([this] {
    // Reporting comes before closing, because DrawScene stores the stamp in the first callback and
    // makes its brush from it in the second.
    if (onStampChanged_) onStampChanged_();
    close();
  });
}

}  // namespace sweetshop
