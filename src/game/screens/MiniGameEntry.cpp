/*
 * Wraps the move to the mini-games in leave: the flag and the coin balance are set before the main
 * page is built and pushed.
 */
#include "game/screens/MiniGameEntry.h"

#include "game/state/GameSharedService.h"
#include "kit/Navigation.h"
#include "minigames/shell/MiniGameMainPage.h"
#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop {

void openMiniGames(Node* screen, bool keepProp) {
  leave(screen, [keepProp] {
    order().willShowInmobi = true;
    MiniGameUtil::setTotalCoins(coinService().getRemainCoins());
    stage().push(MiniGameMainPage::scene(4, keepProp));
  });
}

}  // namespace sweetshop
