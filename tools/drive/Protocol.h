#pragma once

#include <string_view>

#include "drive/Harness.h"

namespace sweetshop::drive {

class Player;

// Carries out one command line of sweetshop-drive. The answer is a dictionary with "ok", and "error" when that is
// false.
Value runCommand(Harness& harness, Player& player, std::string_view line);

}  // namespace sweetshop::drive
