#pragma once

#include <string_view>

#include "engine/storage/Value.h"

namespace sweetshop {

// Writes a setting and flushes it.
void store(std::string_view key, engine::Value value);

// A stored balance or count. None can be negative, so a damaged one reads as 0.
int storedAmount(std::string_view key);

// Adds to a stored amount, stopping at the ends of its range, and answers the new value.
int addToStored(std::string_view key, int amount);

}  // namespace sweetshop
