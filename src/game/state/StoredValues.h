#pragma once

#include <string_view>

#include "engine/storage/Value.h"

namespace sweetshop {

// Writes a setting and flushes it.
void store(std::string_view key, engine::Value value);

// Adds to a stored integer, stopping at the ends of its range, and answers the new value.
int addToStored(std::string_view key, int amount);

}  // namespace sweetshop
