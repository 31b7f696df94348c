/*
 * Turns fixed lists of dirt into the data of a level. Each layout is the single source for both
 * the dirt and the tool bar: the kinds are read off it in the order in which they stand, and then
 * the entries of each kind are copied out under that kind. The functions keep no state and use no
 * chance, so the same table gives the same level each time. A new table needs a layout here and a
 * case in the switch that picks it.
 */
#include "cleaning/ScarService.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace sweetshop {
namespace {

constexpr auto kDiningRoom = "new/tool/ql_bg_1_1.jpg";
constexpr auto kKitchenRoom = "new/tool/ql_bg_2_1.jpg";

// The kinds of a layout stand in the order of its tool bar.

constexpr ScarInfo kWormLayout[] = {
    {.type = kScarTypeNipper, .position = {0.5F, 0.85F}, .variant = 1},
    {.type = kScarTypeNipper, .position = {0.2F, 0.7F}, .variant = 2, .rotation = 30},
    {.type = kScarTypeNipper, .position = {0.75F, 0.8F}, .variant = 2, .rotation = -60},
    {.type = kScarTypeTowel, .position = {0.5F, 0.5F}, .variant = 1},
    {.type = kScarTypeTowel, .position = {0.7F, 0.65F}, .variant = 2},
    {.type = kScarTypeTowel, .position = {0.3F, 0.92F}, .variant = 3},
    {.type = kScarTypeCleaner, .position = {0.2F, 0.5F}, .variant = 1},
    {.type = kScarTypeCleaner, .position = {0.65F, 0.9F}, .variant = 2},
    {.type = kScarTypeInsecticide, .position = {0.35F, 0.7F}, .variant = 1},
    {.type = kScarTypeInsecticide, .position = {0.7F, 0.5F}, .variant = 2, .rotation = 30},
};

// Four nails are as many as the tray has places for; a fifth would find none, because a full tray
// takes nothing. Their zOrder of 1 is above the 0 of everything else here.
constexpr ScarInfo kLitteredLayout[] = {
    {.type = kScarTypeNipper, .position = {0.25F, 0.9F}, .variant = 2, .rotation = 30, .zOrder = 1},
    {.type = kScarTypeNipper, .position = {0.45F, 0.6F}, .variant = 1, .rotation = 10, .zOrder = 1},
    {.type = kScarTypeNipper, .position = {0.6F, 0.8F}, .variant = 2, .rotation = -30, .zOrder = 1},
    {.type = kScarTypeNipper, .position = {0.75F, 0.45F}, .variant = 2, .rotation = -60, .zOrder = 1},
    {.type = kScarTypeTowel, .position = {0.75F, 0.85F}, .variant = 1},
    {.type = kScarTypeTowel, .position = {0.7F, 0.6F}, .variant = 2},
    {.type = kScarTypeTowel, .position = {0.3F, 0.7F}, .variant = 3},
    {.type = kScarTypeCleaner, .position = {0.5F, 0.5F}, .variant = 1},
    {.type = kScarTypeCleaner, .position = {0.6F, 0.9F}, .variant = 2},
    {.type = kScarTypeBroom, .position = {0.22F, 0.5F}, .variant = 1, .scale = 0.8F},
    {.type = kScarTypeBroom, .position = {0.4F, 0.9F}, .variant = 2, .scale = 0.5F},
};

// One entry stands for all five flies. Its position, (0.5, 1), is the middle of the circuit they
// fly, and it is where the hint arrow is placed.
constexpr ScarInfo kTornLayout[] = {
    {.type = kScarTypeNetbag, .position = {0.5F, 1}, .scale = 0},
    {.type = kScarTypeCleaner, .position = {0.4F, 0.5F}, .variant = 1},
    {.type = kScarTypeCleaner, .position = {0.55F, 0.9F}, .variant = 2},
    {.type = kScarTypeBroom, .position = {0.3F, 0.85F}, .variant = 1, .scale = 0.6F},
    {.type = kScarTypeBroom, .position = {0.6F, 0.7F}, .variant = 2, .scale = 0.8F},
    {.type = kScarTypeNeedlework, .position = {0.25F, 0.6F}, .variant = 1},
    {.type = kScarTypeNeedlework, .position = {0.7F, 0.5F}, .variant = 2},
    {.type = kScarTypeNeedlework, .position = {0.5F, 0.3F}, .variant = 3},
    {.type = kScarTypeNeedlework, .position = {0.75F, 0.8F}, .variant = 4},
};

// The hammer comes first although its number in the enum, 6, is higher than the towel's 1: the
// order of the kinds follows this list and not the enum.
constexpr ScarInfo kKitchenLayout[] = {
    {.type = kScarTypeHammer, .position = {0.05F, 0.5F}, .variant = 1},
    {.type = kScarTypeHammer, .position = {0.95F, 0.5F}, .variant = 2},
    {.type = kScarTypeTowel, .position = {0.85F, 0.65F}, .variant = 1},
    {.type = kScarTypeTowel, .position = {0.7F, 0.2F}, .variant = 2},
    {.type = kScarTypeTowel, .position = {0.15F, 0.6F}, .variant = 3},
    {.type = kScarTypeWrench, .position = {0.76F, 0.76F}, .variant = 1, .zOrder = 1},
    {.type = kScarTypeExtinguisher, .position = {0.65F, 0.97F}, .variant = 1},
    {.type = kScarTypeExtinguisher, .position = {0.25F, 1}, .variant = 1, .scale = 0.8F},
};

// The flies stand last here but first on the torn table, so each layout sets its own order. Their
// zOrder of 3 is above the nails' 1.
constexpr ScarInfo kFlyLayout[] = {
    {.type = kScarTypeNipper, .position = {0.5F, 0.5F}, .variant = 1, .zOrder = 1},
    {.type = kScarTypeNipper, .position = {0.4F, 0.7F}, .variant = 2, .rotation = 30, .zOrder = 1},
    {.type = kScarTypeNipper, .position = {0.75F, 0.8F}, .variant = 2, .rotation = -60, .zOrder = 1},
    {.type = kScarTypeCleaner, .position = {0.2F, 0.7F}, .variant = 1},
    {.type = kScarTypeCleaner, .position = {0.65F, 0.9F}, .variant = 2},
    {.type = kScarTypeBroom, .position = {0.22F, 0.5F}, .variant = 1, .scale = 0.8F},
    {.type = kScarTypeBroom, .position = {0.6F, 0.6F}, .variant = 2, .scale = 0.5F},
    {.type = kScarTypeNetbag, .position = {0.5F, 1}, .scale = 0, .zOrder = 3},
};

// The span is a view of an array with static lifetime, so it stays valid after the return and
// nothing is copied.
std::span<const ScarInfo> layoutOf(SceneInfo::SceneType sceneType) {
  switch (sceneType) {
    case SceneInfo::kWormTable:
      return kWormLayout;
    case SceneInfo::kLitteredTable:
      return kLitteredLayout;
    case SceneInfo::kTornTable:
      return kTornLayout;
    case SceneInfo::kKitchen:
      return kKitchenLayout;
    case SceneInfo::kFlyTable:
      return kFlyLayout;
  }
  // Reached by a number that is none of the enumerators, as from a cast. The empty span then makes
  // the callers return empty results.
  return {};
}

}  // namespace

// Each entry is compared with the last kind taken, so a run of equal kinds counts once: the ten
// entries of the worm table give nipper, towel, cleaner, insecticide. This relies on the entries
// of a kind standing together. A kind split into two runs would be listed twice and take two
// slots.
SceneInfo ScarService::genSceneInfoOfSceneType(SceneInfo::SceneType sceneType) {
  SceneInfo scene{.sceneType = sceneType};
  for (const ScarInfo& scar : layoutOf(sceneType)) {
    if (scene.scarTypes.empty() || scene.scarTypes.back() != scar.type) scene.scarTypes.push_back(scar.type);
  }
  // A table without a layout has no kinds and gets no background either.
  if (!scene.scarTypes.empty()) scene.background = sceneType == SceneInfo::kKitchen ? kKitchenRoom : kDiningRoom;
  return scene;
}

// Keeps the order of the layout. A kind that the table does not have gives an empty list.
std::vector<ScarInfo> ScarService::genScarsOfScarType(ScarType type, SceneInfo::SceneType sceneType) {
  std::vector<ScarInfo> scars;
  std::ranges::copy_if(layoutOf(sceneType), std::back_inserter(scars),
                       [type](const ScarInfo& scar) { return scar.type == type; });
  return scars;
}

// The map is sorted by the enum, while scarTypes keeps the order of the bar. In the kitchen the
// map begins with the towel and the bar with the hammer, so whoever needs the slots must go by
// scarTypes.
LevelInfo ScarService::getNewLevelInfoOfSceneType(SceneInfo::SceneType sceneType) {
  LevelInfo level{genSceneInfoOfSceneType(sceneType), {}};
  for (const ScarType type : level.scarTypes) level.scars[type] = genScarsOfScarType(type, sceneType);
  return level;
}

}  // namespace sweetshop
