#pragma once

#include <map>
#include <vector>

#include "engine/Engine.h"
#include "game/state/GameData.h"

namespace sweetshop {

inline constexpr Color kBoardBrown{88, 60, 38};

using NameAndAddress = std::map<std::string, std::string>;

// The card that introduces a level's customers: their portraits, their name and where they live. It starts hidden.
class CustomerCard : public Sprite {
 public:
  static CustomerCard* create(const std::vector<LevelOrder>& orders, const NameAndAddress& nameAndAddress) {
    return make<CustomerCard>(orders, nameAndAddress);
  }

  CustomerCard(const std::vector<LevelOrder>& orders, const NameAndAddress& nameAndAddress);

  // Shows a card, slides it to its place and lets it shake to rest.
  static ActionPtr slideTo(Vec2 place);
};

// The shake of something that has slid in from the right, whose last two swings take that long each.
ActionPtr shakeToRest(float lastSwingSeconds);

}  // namespace sweetshop
