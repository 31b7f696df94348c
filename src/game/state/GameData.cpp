/*
 * Reads the packaged level and medal files into one GameData. Both files go through the same
 * reader, which cuts the array out of the text, hands it entry by entry to a converter and stops
 * at the first entry refused. A fault becomes a line in problem while the records read before it
 * stay, so a caller has to look at problem before it relies on the number of records.
 */
#include "game/state/GameData.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Value.h"
#include "game/state/GoodsInfo.h"

namespace sweetshop {
namespace {

using engine::format;
using engine::Value;

constexpr auto kLevelFile = "gameData/questInfo.json";
constexpr auto kMedalFile = "gameData/foodInfo.json";
constexpr int kSlotsInLevel = 4;

// A file is one flat array; whatever stands around it is dropped.
std::optional<Value> parseArray(std::string_view text) {
  // The array ends at the first closing bracket after the opening one, so no entry may hold a
  // bracket of its own, not even inside a string. Without an opening bracket the second search
  // starts at npos and finds nothing either, so one test covers both cases.
  const size_t first = text.find('[');
  const size_t last = text.find(']', first);
  if (last == std::string_view::npos) return std::nullopt;
  return engine::parseJson(text.substr(first, last - first + 1));
}

std::optional<LevelRecord> levelOf(const Value& record, int /*number*/) {
  LevelRecord level{.orders = {}, .name = record["name"].asString(), .address = record["address"].asString()};
  for (int slot = 1; slot <= kSlotsInLevel; ++slot) {
    // The fallback of -1 fails the range check below and so refuses the whole level, while a food
    // of 0 only leaves the slot empty, whatever its customer.
    const LevelOrder order{record[format("food%d", slot)].asInt(-1), record[format("customer%d", slot)].asInt(-1)};
    if (order.food == 0) continue;
    if (order.food < 0 || order.food > kGoodsCount || order.customer < 1 || order.customer > kCustomerCount) {
      return std::nullopt;
    }
    level.orders.push_back(order);
  }
  if (level.orders.empty()) return std::nullopt;
  return level;
}

std::optional<MedalInfo> medalOf(const Value& record, int number) {
  const MedalInfo medal{.type = record["type"].asInt(),
                        .cost = record["cost"].asInt(),
                        .preGame = record["preGame"].asInt(),
                        .income = record["income"].asInt(),
                        .price = record["price"].asInt(),
                        .unlockLevel = record["unlockLevel"].asInt(-1),
                        .unlockPirce = record["unlockPirce"].asInt(-1),
                        .description = record["description"].asString()};
  // The type has to equal the entry's place in the file, because medal n is later looked up as
  // element n - 1.
  if (medal.type != number || medal.unlockLevel < 0 || medal.unlockPirce < 0) return std::nullopt;
  return medal;
}

// Answers what is wrong with the file, having kept the records before the fault.
template <class Record>
std::optional<std::string> readRecords(const char* file, int expected,
                                       std::optional<Record> (*convert)(const Value&, int),
                                       std::vector<Record>& records) {
  const auto text = engine::files().read(file);
  if (!text) return format("The data file %s is missing.", file);
  const auto array = parseArray(*text);
  if (!array) return format("The data file %s is not a JSON array.", file);

  int count = 0;
  for (const Value& entry : array->items()) {
    const auto record = convert(entry, ++count);
    if (!record) return format("Entry %d of the data file %s is not valid.", count, file);
    records.push_back(*record);
  }
  // Only a shortfall counts as a problem; entries beyond the expected number are kept.
  if (count < expected) return format("The data file %s has %d of its %d entries.", file, count, expected);
  return std::nullopt;
}

}  // namespace

GameData GameData::load() {
  GameData data;
  const auto levelProblem = readRecords(kLevelFile, kLevelCount, levelOf, data.levels);
  const auto medalProblem = readRecords(kMedalFile, kGoodsCount, medalOf, data.medals);
  // Both files are read in any case, but a problem with the levels hides one with the medals.
  data.problem = levelProblem ? levelProblem : medalProblem;
  return data;
}

}  // namespace sweetshop
