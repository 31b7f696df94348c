/*
 * Passes typed reads and writes of the mini-games' settings on to the engine's settings. Writes go
 * through `store`, while reads ask `settings()` directly with the caller's own fallback, so two
 * readers of one key agree on an unset value only if they name the same fallback.
 */
#include "minigames/shell/MiniGameSharedService.h"

#include "engine/storage/Settings.h"
#include "game/state/StoredValues.h"
#include "kit/KrSingleton.h"

namespace sweetshop {

using engine::settings;

MiniGameSharedService* MiniGameSharedService::getGameInstance() {
  return KrSingleton<MiniGameSharedService>::instance();
}

void MiniGameSharedService::setIntegerForKey(std::string_view key, int value) { store(key, value); }

void MiniGameSharedService::setBoolForKey(std::string_view key, bool value) { store(key, value); }

// Widening a float to double is exact, so this step loses nothing.
void MiniGameSharedService::setFloatForKey(std::string_view key, float value) { store(key, double{value}); }

int MiniGameSharedService::getIntegerForKey(std::string_view key, int fallback) const {
  return settings().getInt(key, fallback);
}

bool MiniGameSharedService::getBoolForKey(std::string_view key, bool fallback) const {
  return settings().getBool(key, fallback);
}

float MiniGameSharedService::getFloatForKey(std::string_view key, float fallback) const {
  return settings().getFloat(key, fallback);
}

}  // namespace sweetshop
