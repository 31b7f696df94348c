#include "minigames/shell/panels/MiniGamePanel.h"

#include "kit/Navigation.h"
#include "minigames/shell/CommonParts.h"
#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop {

MiniGamePanel::MiniGamePanel()
    : dimmer_(place(this, MINIGAMEUI::MiniGamePopLayer::create())), design_(place(dimmer_, Layer::create())) {
  dimmer_->setIsSelfDismiss(false);
  // The dimmer covers the window and takes every touch on it. What stands on it keeps to the design's shape, and on a
  // window wider than that it stands in the middle, as the rest of the game does.
  MiniGameUtil::scaleLayerToMiddleBottom(design_);
}

Sprite* MiniGamePanel::placeInMiddle(std::string_view picture) {
  return shell::placePicture(design_, picture, {.points = kMiniGameSizeDevice.centre()});
}

Sprite* MiniGamePanel::showBoard(std::string_view picture) {
  Sprite* board = placeInMiddle(picture);
  board->setScale(0.3F);
  board->run(scaleTo(0.3F, 1));
  return board;
}

bool MiniGamePanel::dismiss() {
  if (!isRunning()) return false;
  if (parent() == enclosingScene()) return leave(this, [] { stage().pop(); });
  parent()->removeFromParent();
  return true;
}

}  // namespace sweetshop
