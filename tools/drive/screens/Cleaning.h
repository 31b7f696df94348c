#pragma once

#include "drive/Player.h"

// The autoplayer's chores at the cleaning table, for tests that need a table partly clean.
namespace sweetshop::drive {

// Drags the tool in that slot of the bar over its dirt until none is in sight.
void cleanWithTool(Player& player, int slot);
void cleanTable(Player& player);

}  // namespace sweetshop::drive
