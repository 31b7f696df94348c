/*
 * Assembles the frame of a drop-down pop-up, and passes a tap on its close button to the callback
 * the opener has set.
 */
#include "coloring/DropDownPanel.h"

#include "coloring/StarsBar.h"

namespace sweetshop {

DropDownPanel::DropDownPanel(const Layout& layout) : titleFromTop_(layout.titleFromTop) {
  panel_ = place(this, layout.picture, {.at = kCentre, .points = {0, -layout.belowCentre}, .z = -999});
  place(panel_, StarsBar::create(), {.at = kTopCentre, .points = {0, -layout.starsFromTop}});
  // The button hangs on the layer, not on panel_, so its place is worked out from the panel's
  // bounding box.
  place(this, Button::create({.normal = kClosePicture, .priority = kMenuPriority, .onTap = [this] { close(); }}),
        {.points = panel_->boundingBox().at(kTopRight) - layout.closeFromCorner, .z = 999});
}

void DropDownPanel::setTitle(std::string_view key) {
  constexpr Color kBrown{107, 38, 10};
  discard(title_);
  title_ = place(panel_, stickerTitle(key, 22, kBrown, 3), {.at = kTopCentre, .points = {0, -titleFromTop_}});
}

void DropDownPanel::close() const {
  if (onClose_) onClose_();
}

}  // namespace sweetshop
