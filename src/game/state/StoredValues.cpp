/*
 * Writes settings through to storage at once and keeps stored amounts between 0 and INT_MAX,
 * whatever is added.
 */
#include "game/state/StoredValues.h"

#include <algorithm>
#include <climits>

#include "engine/storage/Settings.h"

namespace sweetshop {

void store(std::string_view key, engine::Value value) {
  engine::settings().set(key, std::move(value));
  engine::settings().flush();
}

int storedAmount(std::string_view key) { return std::max(engine::settings().getInt(key), 0); }

int addToStored(std::string_view key, int amount) {
  // The sum is taken in 64 bits, so INT_MAX plus 50 stops at INT_MAX instead of overflowing, and
  // 30 minus 50 gives 0.
  const int64_t sum = int64_t{storedAmount(key)} + amount;
  const int value = static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX));
  store(key, value);
  return value;
}

}  // namespace sweetshop
