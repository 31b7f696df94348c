/*
 * Keeps a stored boolean for each item that can be unlocked. The set methods write true under the
 * item's key, and the is methods return the opposite of what they read there, so both must build
 * the key in the same way.
 */
#include "kit/extras/KrMiniGameIAP.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/state/StoredValues.h"

namespace sweetshop {
namespace {

constexpr auto kDressUpKey = "KeySelectDressup";
constexpr auto kPensKey = "KeySelectPens";

// Number 3 gives "KeySelectBody_3". These names are what is kept in storage, so changing a prefix
// would cut off the unlocks already made under the old one.
std::string characterKey(int number) { return engine::format("KeySelectBody_%d", number); }
std::string levelKey(int number) { return engine::format("KeySelectLevel_%d", number); }
std::string toolKey(int number) { return engine::format("KeySelectProTools_%d", number); }

bool isLocked(std::string_view key) { return !engine::settings().getBool(key); }

}  // namespace

bool KrMiniGameIAP::isMiniGameIAPCharacter(int number) { return isLocked(characterKey(number)); }
void KrMiniGameIAP::setMiniGameIAPCharacter(int number) { store(characterKey(number), true); }

bool KrMiniGameIAP::isMiniGameIAPLevel(int number) { return isLocked(levelKey(number)); }
void KrMiniGameIAP::setMiniGameIAPLevel(int number) { store(levelKey(number), true); }

bool KrMiniGameIAP::isMiniGameIAPProTools(int number) { return isLocked(toolKey(number)); }
void KrMiniGameIAP::setMiniGameIAPProTools(int number) { store(toolKey(number), true); }

bool KrMiniGameIAP::isMiniGameIAPDressup() { return isLocked(kDressUpKey); }
void KrMiniGameIAP::setMiniGameIAPDressup() { store(kDressUpKey, true); }

bool KrMiniGameIAP::isMiniGameIAPPens() { return isLocked(kPensKey); }
void KrMiniGameIAP::setMiniGameIAPPens() { store(kPensKey, true); }

}  // namespace sweetshop
