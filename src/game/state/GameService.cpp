/*
 * Answers lookups in the fixed tables, holds the level being played and keeps the player's
 * progress in the settings. Goods and ingredients are found by id, levels and medals by their
 * place in the data files. The orders and results of a level live in members only, whereas stores,
 * photo count, medals and hints are stored under keys built from ids and numbers, so renumbering
 * any of these would detach what is already stored. What is on sale is worked out anew from the
 * hall's level on each call.
 */
#include "game/state/GameService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/state/HallService.h"
#include "game/state/StoredValues.h"
#include "kit/KrSingleton.h"

namespace sweetshop {
namespace {

using engine::format;
using engine::settings;

constexpr auto kGoodsKey = "GoodsId";
constexpr auto kPhotoCountKey = "NowPhotoIndex";
constexpr auto kMedalBadgeKey = "ShowMedalNew";
// Has to stay at least as large as the queue of guests, which is filled with types that do not
// repeat.
constexpr int kAnimalTypes = 12;

std::string storesKey(int id) { return format("FoodStores_%d", id); }
std::string medalKey(int medal) { return format("MedalType_%d", medal); }
// The enumerator's value is part of the stored key, as in GuidelineType_0001 for kAlbum, so new
// hints belong at the end of the enum.
std::string guidelineKey(GuidelineType type) { return format("GuidelineType_%04d", static_cast<int>(type)); }
std::string photoName(int number) { return format("screenshot_%04d.jpg", number); }

template <class Row>
const Row& rowById(const std::vector<Row>& table, int id) {
  // Searches by id instead of indexing, since the ingredients are not in id order. The fallback
  // needs a table with at least one row.
  const auto row = std::ranges::find(table, id, &Row::id);
  return row == table.end() ? table.back() : *row;
}

template <class Record>
Record recordByNumber(const std::vector<Record>& records, int number) {
  // A number outside the records gives a default record, which callers recognise by its empty
  // orders or its type of 0.
  return number >= 1 && number <= std::ssize(records) ? records[number - 1] : Record{};
}

}  // namespace

GameService& gameService() { return *KrSingleton<GameService>::instance(); }

GameService::GameService() {
  for (int type = 0; type < kAnimalTypes; ++type) animalInfos_.push_back({type});
}

const GoodsInfo& GameService::getGoodsInfoById(int id) const { return rowById(goodsInfos_, id); }

const FoodInfo& GameService::getFoodInfoById(int id) const { return rowById(foodsInfos_, id); }

int GameService::recipeCost(const GoodsInfo& goods) const {
  int cost = 0;
  // Each price loses its fraction before it is multiplied. The ice cream comes to 3 + 3 + 3 * 3 +
  // 3 + 5 + 5 = 28 coins.
  for (const auto& [id, count] : goods.recipe) cost += count * static_cast<int>(getFoodInfoById(id).price);
  return cost;
}

std::vector<GoodsInfo> GameService::getActivedGoodsInfo() const {
  auto goods = goodsInfos_;
  // At hall level 1 this leaves the goods 0, 1 and 3, of which getNewGoodsInfo gives only 3.
  std::erase_if(goods, [](const GoodsInfo& row) { return row.unlockHallLevel > hallService().getCurrentLevel(); });
  return goods;
}

std::vector<GoodsInfo> GameService::getNewGoodsInfo() const {
  auto goods = goodsInfos_;
  std::erase_if(goods, [](const GoodsInfo& row) { return row.unlockHallLevel != hallService().getCurrentLevel(); });
  return goods;
}

const std::vector<LevelOrder>& GameService::getCurrentLevelByLevel(int level) {
  // Loading a level also drops the results of the one before, but leaves currentLevel_ and people_
  // as they are. The reference answered shows the new orders after the next load.
  setCurrentLevelInfo(recordByNumber(data_.levels, level).orders);
  return currentLevelInfo_;
}

void GameService::setCurrentLevelInfo(std::vector<LevelOrder> orders) {
  currentLevelInfo_ = std::move(orders);
  currentLevelData_.clear();
}

std::map<std::string, std::string> GameService::getCurrentNameAndAddressByLevel(int level) const {
  const LevelRecord info = recordByNumber(data_.levels, level);
  return {{"name", info.name}, {"address", info.address}};
}

void GameService::giveUpPeople(int profit) {
  nextPeople();
  pushCurrentLevelData(false, profit);
}

int GameService::getPlayingGoodsId() const { return settings().getInt(kGoodsKey); }

void GameService::setPlayingGoodsId(int id) { store(kGoodsKey, id); }

int GameService::getFoodStores(int id) const { return storedAmount(storesKey(id)); }

void GameService::setFoodStores(int id, int count) { store(storesKey(id), count); }

int GameService::getPhotosCount() const {
  // Far more than a childhood of cooking takes. It keeps a damaged count from filling the memory with paths.
  constexpr int kMostPhotos = 99'999;
  return std::min(storedAmount(kPhotoCountKey), kMostPhotos);
}

std::string GameService::nextPhotoName() const { return photoName(getPhotosCount() + 1); }

std::string GameService::genNewPhotoName() {
  // With 4 photos counted, this stores 5 and answers screenshot_0005.jpg, the name that
  // nextPhotoName gave just before.
  const int number = getPhotosCount() + 1;
  store(kPhotoCountKey, number);
  return photoName(number);
}

std::vector<std::string> GameService::getPhotosPaths() const {
  std::vector<std::string> paths(static_cast<size_t>(getPhotosCount()));
  // The paths follow from the count alone; whether the files exist is not checked.
  for (int number = 0; std::string & path : paths) path = engine::files().writablePath() + photoName(++number);
  return paths;
}

MedalInfo GameService::getIceDataByLevel(int medal) const { return recordByNumber(data_.medals, medal); }

bool GameService::getMedalbyIndex(int medal) const {
  const MedalInfo info = getIceDataByLevel(medal);
  // The test of the type keeps an unknown medal from counting as owned, since its default price is
  // 0 as well. A medal with a price of 0 stays owned even if false is stored for it.
  return settings().getBool(medalKey(medal)) || (info.type != 0 && info.unlockPirce == 0);
}

// Flushed, so that the medal is stored in the same transaction as its price.
void GameService::setMedalbyIndex(int medal, bool owned) { store(medalKey(medal), owned); }

int GameService::IsNeedShowMedal(int stage) const {
  for (const MedalInfo& medal : data_.medals) {
    if (medal.unlockLevel == stage && !getMedalbyIndex(medal.type)) return medal.type - 1;
  }
  return -1;
}

bool GameService::getShowMedalNew() const { return settings().getBool(kMedalBadgeKey); }

void GameService::setShowMedalNew(bool show) { settings().setBool(kMedalBadgeKey, show); }

bool GameService::getIsFinishedGuideline(GuidelineType type) const { return settings().getBool(guidelineKey(type)); }

void GameService::setIsFinishedGuideline(GuidelineType type, bool finished) { store(guidelineKey(type), finished); }

}  // namespace sweetshop
