#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/state/GameData.h"
#include "game/state/GoodsInfo.h"

namespace sweetshop {

// How one customer of the level fared.
struct CustomerResult {
  bool served = false;
  int profit = 0;

  bool operator==(const CustomerResult&) const = default;
};

// Hints that are shown once.
enum class GuidelineType { kUpgrade, kAlbum };

struct AnimalInfo {
  using AnimalType = int;

  AnimalType type = 0;
};

// The game's fixed tables, the level being played, and the stores, photos and medals that the player keeps. Ids of
// goods and ingredients count from 0; numbers of levels and medals from 1.
class GameService {
 public:
  GameService();

  // One line for the player when a data file is missing or malformed.
  const std::optional<std::string>& dataProblem() const { return data_.problem; }

  // Tables. An unknown id gives the table's last row.

  const std::vector<GoodsInfo>& getAllGoodsInfo() const { return goodsInfos_; }
  const GoodsInfo& getGoodsInfoById(int id) const;
  const std::vector<FoodInfo>& getAllFoodsInfo() const { return foodsInfos_; }
  const FoodInfo& getFoodInfoById(int id) const;
  // In coins, for all of the recipe's ingredients.
  int recipeCost(const GoodsInfo& goods) const;
  // The goods on sale at the hall's level, and those that this level added.
  std::vector<GoodsInfo> getActivedGoodsInfo() const;
  std::vector<GoodsInfo> getNewGoodsInfo() const;

  // The level.

  int getCurrentLevel() const { return currentLevel_; }
  void setCurrentLevel(int level) { currentLevel_ = level; }
  // Loads the level's orders, of which an unknown level has none.
  const std::vector<LevelOrder>& getCurrentLevelByLevel(int level);
  const std::vector<LevelOrder>& getCurrentLevelInfo() const { return currentLevelInfo_; }
  // New orders start with no results.
  void setCurrentLevelInfo(std::vector<LevelOrder> orders);
  // Under the keys "name" and "address".
  std::map<std::string, std::string> getCurrentNameAndAddressByLevel(int level) const;
  const std::vector<CustomerResult>& getCurrentLevelData() const { return currentLevelData_; }
  void pushCurrentLevelData(bool served, int profit) { currentLevelData_.push_back({served, profit}); }

  // The customer at the counter, counted from 0, and what they ordered.

  int getPeople() const { return people_; }
  void setPeople(int index) { people_ = index; }
  void nextPeople() { ++people_; }
  // Records the customer as not served and moves on to the next.
  void giveUpPeople(int profit);
  int getPlayingGoodsId() const;
  void setPlayingGoodsId(int id);
  const GoodsInfo& playingGoods() const { return getGoodsInfoById(getPlayingGoodsId()); }

  // What the player keeps.

  int getFoodStores(int id) const;
  void setFoodStores(int id, int count);

  int getPhotosCount() const;
  // The name that the next photo will have.
  std::string nextPhotoName() const;
  // Counts a new photo and answers its file's name.
  std::string genNewPhotoName();
  // Full paths, oldest first.
  std::vector<std::string> getPhotosPaths() const;

  // All zero for an unknown medal.
  MedalInfo getIceDataByLevel(int medal) const;
  bool getMedalbyIndex(int medal) const;
  void setMedalbyIndex(int medal, bool owned);
  // The index, from 0, of the first medal that this stage opens and the player lacks; -1 for none.
  int IsNeedShowMedal(int stage) const;
  bool getShowMedalNew() const;
  void setShowMedalNew(bool show);

  bool getIsFinishedGuideline(GuidelineType type) const;
  void setIsFinishedGuideline(GuidelineType type, bool finished);

  // The rotation of animal guests and the mini-game between them.

  bool getPlayingAnimalIsWaitingForLeave() const;
  void setPlayingAnimalIsWaitingForLeave(bool waiting);
  void setPlayingAnimalIsFixedAndLeaving(bool leaving);
  int getCurrentPlayingAnimalIndex() const;
  // The queue of guests, topped up with types that are not in it.
  const std::list<AnimalInfo::AnimalType>& getAllUsedAnimalTypes();
  AnimalInfo::AnimalType getPlayingAnimalType() { return getAllUsedAnimalTypes().front(); }
  void saveUsedAnimalTypes() const;
  int genNewGoodsId() const;

  int getMiniGamePlayIndex() const;
  void setMiniGamePlayIndex(int index);
  int getCurrentMiniGameId() const;
  bool getMiniGameIsWaitForDone() const;
  void setMiniGameIsWaitForDone(bool waiting);
  bool getMiniGameIsWaitForSkip() const;
  void setMiniGameIsWaitForSkip(bool waiting);

  // The next hall shows its customers in place, without their walk.
  bool showPeopleDirectly = false;
  // The level just won raised the stage.
  bool newStageUnlocked = false;

 private:
  void loadUsedAnimalTypes();

  std::vector<GoodsInfo> goodsInfos_ = makeGoodsTable();
  std::vector<FoodInfo> foodsInfos_ = makeFoodTable();
  GameData data_ = GameData::load();

  int currentLevel_ = 0;
  int people_ = 0;
  std::vector<LevelOrder> currentLevelInfo_;
  std::vector<CustomerResult> currentLevelData_;

  std::vector<AnimalInfo> animalInfos_;
  std::list<AnimalInfo::AnimalType> usedAnimalTypes_;
};

GameService& gameService();

}  // namespace sweetshop
