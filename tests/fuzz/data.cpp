// The readers of the game's data files: JSON into values, and the levels and medals from those. The bytes before the
// first NUL are the levels' file and the rest is the medals' file; the whole input is also read as one JSON text.

#include <algorithm>
#include <cstdlib>

#include "FuzzInput.h"
#include "ValueWalk.h"
#include "engine/storage/Value.h"
#include "game/state/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = textOf(data, size);
  if (const auto value = engine::parseJson(text)) walk(*value);

  const size_t split = std::min(text.find('\0'), text.size());
  assetFolder().write("gameData/questInfo.json", text.substr(0, split));
  assetFolder().write("gameData/foodInfo.json", text.substr(std::min(split + 1, text.size())));
  const sweetshop::GameData game = sweetshop::GameData::load();
  // Files that are accepted hold every level, each with at least one order.
  if (!game.problem && game.levels.size() < sweetshop::kLevelCount) std::abort();
  for (const sweetshop::LevelRecord& level : game.levels) {
    if (level.orders.empty()) std::abort();
  }
  return 0;
}
