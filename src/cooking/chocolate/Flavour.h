#pragma once

#include <string>

#include "game/state/GameSharedService.h"

namespace sweetshop {

// The picture of that family in the flavour of the cake that was ordered.
inline std::string inCakeFlavour(std::string_view family) {
  return std::string(family) + std::to_string(order().taste + 1) + ".png";
}

}  // namespace sweetshop
