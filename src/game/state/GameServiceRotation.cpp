// The part of GameService that keeps the rotation of animal guests and the mini-game between them.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/state/GameService.h"
#include "game/state/StoredValues.h"

namespace sweetshop {
namespace {

using engine::files;
using engine::settings;

constexpr auto kWaitingForLeaveKey = "WaitingForLeave";
constexpr auto kAnimalIndexKey = "CurrentPlayingAnimalIndex";
constexpr auto kPlayIndexKey = "MinigamePlayIndex";
constexpr auto kWaitForDoneKey = "MinigameIsWaitForDone";
constexpr auto kWaitForSkipKey = "MiniGameIsWaitForSkip";
constexpr auto kQueueName = "UsedAnimalTypes";
// Drawing happens with at most 5 guests queued, so at least 7 of the 12 types are left to choose
// from.
constexpr size_t kQueueLength = 6;

std::string queuePath() { return files().writablePath() + kQueueName + ".plist"; }

// Picks one item and answers a copy. The container must not be empty, or there is no item to point
// at. Stepping with std::next lets it serve a map as well as a vector.
template <class Container>
auto anyOf(const Container& items) {
  return *std::next(items.begin(), engine::randomInt(0, static_cast<int>(items.size()) - 1));
}

}  // namespace

bool GameService::getPlayingAnimalIsWaitingForLeave() const { return settings().getBool(kWaitingForLeaveKey); }

void GameService::setPlayingAnimalIsWaitingForLeave(bool waiting) { store(kWaitingForLeaveKey, waiting); }

void GameService::setPlayingAnimalIsFixedAndLeaving(bool leaving) {
  if (!leaving) return;
  // Called for its effect: it loads and fills the queue, so that there is a front to remove even
  // when no one has asked for the guests yet.
  getAllUsedAnimalTypes();
  usedAnimalTypes_.pop_front();
  // The queue is saved one short. The next call of getAllUsedAnimalTypes adds the sixth guest, who
  // may be of the type that has just left.
  saveUsedAnimalTypes();
  addToStored(kAnimalIndexKey, 1);
}

int GameService::getCurrentPlayingAnimalIndex() const { return settings().getInt(kAnimalIndexKey); }

const std::list<AnimalInfo::AnimalType>& GameService::getAllUsedAnimalTypes() {
  if (usedAnimalTypes_.empty()) loadUsedAnimalTypes();
  if (usedAnimalTypes_.size() >= kQueueLength) return usedAnimalTypes_;

  while (usedAnimalTypes_.size() < kQueueLength) {
    // The candidates are worked out again for each place, so that a type drawn a moment ago is not
    // drawn twice.
    auto unused = animalInfos_;
    std::erase_if(unused, [this](AnimalInfo animal) { return std::ranges::count(usedAnimalTypes_, animal.type) > 0; });
    usedAnimalTypes_.push_back(anyOf(unused).type);
  }
  saveUsedAnimalTypes();
  return usedAnimalTypes_;
}

// Appends to the queue without clearing it, so it may run only while the queue is empty. If there
// is no file or it cannot be read, the queue stays empty and the caller draws all six guests.
void GameService::loadUsedAnimalTypes() {
  if (!files().exists(queuePath())) return;
  const auto stored = engine::readPropertyList(queuePath());
  if (!stored) return;
  for (const engine::Value& type : (*stored)[kQueueName].items()) usedAnimalTypes_.push_back(type.asInt());
}

void GameService::saveUsedAnimalTypes() const {
  std::string items;
  // The types are written front first, as strings that loadUsedAnimalTypes turns back into numbers
  // with asInt.
  for (const int type : usedAnimalTypes_) items += engine::format("<string>%d</string>", type);
  engine::Files::writeAtomically(
      queuePath(), engine::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<plist version=\"1.0\"><dict><key>%s</key><array>%s</array></dict></plist>\n",
                                  kQueueName, items.c_str()));
}

// Chooses goods for a guest without storing the choice. The first three guests get fixed goods;
// later ones get goods on sale of another type than those being played, or goods 0 if there are
// none.
int GameService::genNewGoodsId() const {
  constexpr std::array kFirstGoods{0, 1, 0};
  const int guest = getCurrentPlayingAnimalIndex();
  if (guest >= 0 && guest < std::ssize(kFirstGoods)) return kFirstGoods[guest];

  std::map<GoodsInfo::GoodsType, std::vector<int>> idsByType;
  for (const GoodsInfo& goods : getActivedGoodsInfo()) {
    if (goods.type != playingGoods().type) idsByType[goods.type].push_back(goods.id);
  }
  // The type is drawn before the goods, so a type with many goods is not favoured. At hall level
  // 3, after an ice cream, the one coffee is up against the smoothies as a type, not against four
  // separate smoothies.
  return idsByType.empty() ? 0 : anyOf(anyOf(idsByType).second);
}

int GameService::getMiniGamePlayIndex() const { return settings().getInt(kPlayIndexKey); }

void GameService::setMiniGamePlayIndex(int index) { store(kPlayIndexKey, index); }

int GameService::getCurrentMiniGameId() const {
  constexpr std::array kGames{4, 2, 1, 5, 6, 8, 3, 7};
  // The games repeat after eight plays: index 9 leaves 1 and gives game 2. The unsigned remainder
  // stays within the array even for a negative index.
  return kGames[static_cast<size_t>(getMiniGamePlayIndex()) % kGames.size()];
}

// The fallback of 1 makes this true until a 0 has been stored.
bool GameService::getMiniGameIsWaitForDone() const { return settings().getInt(kWaitForDoneKey, 1) != 0; }

void GameService::setMiniGameIsWaitForDone(bool waiting) { store(kWaitForDoneKey, int{waiting}); }

bool GameService::getMiniGameIsWaitForSkip() const { return settings().getInt(kWaitForSkipKey) != 0; }

void GameService::setMiniGameIsWaitForSkip(bool waiting) { store(kWaitForSkipKey, int{waiting}); }

}  // namespace sweetshop
