/*
 * Sends a press to the bridge's page when one is ready and to a message box otherwise. Both
 * handlers are static, so DropDiamondNode and DailyBonusNode call them without having a button.
 */
#include "kit/engagement/MoreGamesButton.h"

#include "app/AppConfig.h"
#include "bridge/PXSpread.h"
#include "engine/core/Device.h"

namespace sweetshop {

constexpr auto kMoreGames = "ui_moregames.png";
// The round, and under it 2 points of shadow.
constexpr Rect kDrawn{3, 2, 42, 44};

MoreGamesButton::MoreGamesButton() : PulsingButton({.normal = kMoreGames}, 2, kDrawn) {
  on(ControlEvent::kDown, toMore);
  // Read once, here, so a later change of the configuration does not alter a button that already
  // exists.
  setVisible(AppConfig::getInstance()->getIsMoreGame());
}

void MoreGamesButton::toMore() {
  if (PXSpread::isCBHasMoreGames()) {
    PXSpread::showCBMoreGames();
  } else {
    sayNotLoaded();
  }
}

void MoreGamesButton::sayNotLoaded() {
  showMessageBox("The Free Apps have not been loaded. Please try again later!", "Loading More Free Apps...");
}

}  // namespace sweetshop
