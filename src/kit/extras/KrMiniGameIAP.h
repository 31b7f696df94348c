#pragma once

#include "engine/scene/Node.h"

namespace sweetshop {

// The stored flags of what is unlocked with the mini-games' diamonds. Each `is` answers true while the item is still
// locked; each `set` unlocks it for good.
class KrMiniGameIAP {
 public:
  static bool isMiniGameIAPCharacter(int number);
  static void setMiniGameIAPCharacter(int number);
  static bool isMiniGameIAPCharacter(const engine::Node* node) { return isMiniGameIAPCharacter(node->tag()); }
  static void setMiniGameIAPCharacter(const engine::Node* node) { setMiniGameIAPCharacter(node->tag()); }

  static bool isMiniGameIAPLevel(int number);
  static void setMiniGameIAPLevel(int number);
  static bool isMiniGameIAPProTools(int number);
  static void setMiniGameIAPProTools(int number);
  static bool isMiniGameIAPDressup();
  static void setMiniGameIAPDressup();
  static bool isMiniGameIAPPens();
  static void setMiniGameIAPPens();
};

}  // namespace sweetshop
