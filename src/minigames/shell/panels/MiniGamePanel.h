#pragma once

#include "minigames/shell/MiniGameBaseLayer.h"
#include "minigames/shell/MiniGamePopLayer.h"

namespace sweetshop {

// Something on a dimmer that takes every touch. It comes in a scene of its own, which is either added to a screen or
// pushed.
class MiniGamePanel : public MiniGameBaseLayer {
 protected:
  static constexpr int kDimmedOpacity = 150;

  MiniGamePanel();

  // Transparent at first, over the whole window.
  MINIGAMEUI::MiniGamePopLayer* dimmer() const { return dimmer_; }
  void dim() { dimmer_->run(fadeTo(0.3F, kDimmedOpacity)); }

  // Puts a picture of the common folder in the middle of the dimmer.
  Sprite* placeInMiddle(std::string_view picture);
  // The same, and it grows to its size.
  Sprite* showBoard(std::string_view picture);

  // Takes the panel's scene out of its screen, or pops it. False when that has been done already.
  bool dismiss();

 private:
  MINIGAMEUI::MiniGamePopLayer* dimmer_;
  Layer* design_;  // On the dimmer, in the points of the design size.
};

}  // namespace sweetshop
