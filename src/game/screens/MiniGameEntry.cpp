#include "game/screens/MiniGameEntry.h"

#include "game/state/GameSharedService.h"

namespace sweetshop {

void openMiniGames(Node* /*screen*/, bool /*keepProp*/) { order().willShowInmobi = true; }

}  // namespace sweetshop
