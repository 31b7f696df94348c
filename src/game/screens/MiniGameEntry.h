#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// Hands the coin balance to the mini-games and pushes their main page over `screen`, which may be any node of it.
// With `keepProp` the mini-games keep the prize that they were playing for.
void openMiniGames(Node* screen, bool keepProp = false);

}  // namespace sweetshop
