#pragma once

#include "coloring/Looks.h"

namespace sweetshop {

// The window-sized content of a drop-down pop-up: a panel with stars, a close button and perhaps a title.
class DropDownPanel : public Layer {
 public:
  // Called by the close button, and after a choice that ends the panel. The opener puts the pop-up away.
  void onClose(Callback callback) { onClose_ = std::move(callback); }

 protected:
  // Distances run downwards and inwards.
  struct Layout {
    std::string_view picture;
    float belowCentre = 0;
    Vec2 closeFromCorner;
    float starsFromTop = 0;
    float titleFromTop = 0;
  };

  explicit DropDownPanel(const Layout& layout);

  Sprite* panel() const { return panel_; }
  void setTitle(std::string_view key);
  void close() const;

 private:
  float titleFromTop_;
  Ref<Sprite> panel_;
  Ref<lq::Sticker> title_;
  Callback onClose_;
};

}  // namespace sweetshop
