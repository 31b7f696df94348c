#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace sweetshop {

// A kind of dirt, named after the tool that removes it.
enum ScarType : int {
  kScarTypeNipper,        // A nail.
  kScarTypeTowel,         // A stain.
  kScarTypeCleaner,       // Dust.
  kScarTypeInsecticide,   // A worm.
  kScarTypeNeedlework,    // A tear in the cloth.
  kScarTypeNetbag,        // Five flies.
  kScarTypeHammer,        // A nail that sticks out.
  kScarTypeWrench,        // A loose bolt.
  kScarTypeExtinguisher,  // A fire.
  kScarTypeBroom,         // Litter.
};

// One item of dirt and how it lies.
struct ScarInfo {
  ScarType type = kScarTypeNipper;
  engine::Vec2 position;  // In fractions of the table.
  int variant = 0;        // The number in its picture's name.
  float scale = 1;
  float rotation = 0;
  int zOrder = 0;
};

struct SceneInfo {
  // Cookie and cake orders begin in the kitchen, and go on to the worms' and the torn table.
  enum SceneType : int { kWormTable, kLitteredTable, kTornTable, kKitchen, kFlyTable };

  SceneType sceneType = kWormTable;
  std::string background;
  std::vector<ScarType> scarTypes;  // In the order of the tool bar.
};

struct LevelInfo : SceneInfo {
  std::map<ScarType, std::vector<ScarInfo>> scars;
};

}  // namespace sweetshop
