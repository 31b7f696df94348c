#include "minigames/shell/panels/MiniGamePanel.h"

#include "kit/Navigation.h"
#include "minigames/shell/CommonParts.h"
#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop {

MiniGamePanel::MiniGamePanel() : dimmer_(place(this, MINIGAMEUI::MiniGamePopLayer::create())) {
  dimmer_->setIsSelfDismiss(false);
  // On a window wider than the design's shape it stands in the middle, as the rest of the game does.
  MiniGameUtil::scaleLayerToMiddleBottom(dimmer_);
}

Sprite* MiniGamePanel::placeInMiddle(std::string_view picture) {
  return shell::placePicture(dimmer_, picture, {.points = kMiniGameSizeDevice.centre()});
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
