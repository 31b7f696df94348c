/*
 * Keeps one boolean setting per item, which counts as locked until that is true.
 */
#include "game/state/DuvuzArIAP.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/state/StoredValues.h"

namespace sweetshop {
namespace {

// "KeySelectToy" and 3 give "KeySelectToy_3".
std::string keyOf(const char* family, int index) { return engine::format("%s_%d", family, index); }

}  // namespace

bool DuvuzArIAP::isLocked(const char* family, int index) { return !engine::settings().getBool(keyOf(family, index)); }

void DuvuzArIAP::unlock(const char* family, int index) { store(keyOf(family, index), true); }

}  // namespace sweetshop
