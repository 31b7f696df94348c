/*
 * Feeds the loader broken and odd data files and checks its complaints, then loads the packaged
 * data and checks that it makes a playable game. The loader reads from one shared asset folder, so
 * each test points that folder at its own files before loading. The last test plays the levels in
 * order with one wallet, buying medals as they fall due, so a change to any price, recipe or level
 * can make it fail at a later level.
 */
#include "game/state/GameData.h"

#include <gmock/gmock.h>

#include <set>

#include "app/GameApplication.h"
#include "engine/storage/Files.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "support/TempFolder.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kLevelFile = "gameData/questInfo.json";
constexpr auto kMedalFile = "gameData/foodInfo.json";

// Has a side effect: the shared asset folder points at the packaged data afterwards.
std::string packaged(const char* file) {
  engine::files().setAssetFolder(SWEETSHOP_ASSETS_DIR);
  return engine::files().read(file).value();
}

// The packaged data with one file replaced, or missing when there is no text.
GameData loadWith(std::string_view file, const char* text) {
  const TempFolder folder;
  for (const char* name : {kLevelFile, kMedalFile}) {
    if (name != file) folder.write(name, packaged(name));
  }
  // Null leaves the file out, while an empty string still writes a file with nothing in it; the
  // two give different complaints.
  if (text) folder.write(file, text);
  // This has to come after the loop, because packaged() moves the asset folder with each call.
  engine::files().setAssetFolder(folder.path());
  return GameData::load();
}

TEST(GameData, SkipsEmptySlotsTruncatesNumbersAndDropsTrailingText) {
  // Slot 2 has a customer but no food and is dropped, and 4.9 is cut to 4. The text after the
  // array ends in a bracket of its own, so the last bracket in the file does not mark the end of
  // the array.
  const GameData data = loadWith(kLevelFile, R"([{"food1": 1, "food2": 0, "food3": 4.9, "food4": 0, "customer1": 7,
      "customer2": 2, "customer3": 5, "customer4": 0, "name": "Pals", "address": "Lane"}] // the end ])");
  ASSERT_EQ(data.levels.size(), 1U);
  EXPECT_THAT(data.levels[0].orders, ElementsAre(LevelOrder{1, 7}, LevelOrder{4, 5}));
  EXPECT_EQ(data.levels[0].name, "Pals");
  EXPECT_EQ(data.levels[0].address, "Lane");
}

TEST(GameData, SaysWhichFileIsWrongAndHow) {
  // Entries are counted from 1. A level file with one bad entry is also short of 50 levels, but
  // the complaint is about the entry.
  const struct {
    const char* file;
    const char* text;
    const char* complaint;
  } cases[]{
      {kLevelFile, nullptr, "missing"},
      {kMedalFile, nullptr, "missing"},
      {kLevelFile, "", "not a JSON array"},
      {kLevelFile, "] [", "not a JSON array"},
      {kMedalFile, R"([{"type": ])", "not a JSON array"},
      {kLevelFile, "[]", "0 of its 50"},
      {kLevelFile, "[3]", "Entry 1"},
      {kLevelFile, R"([{"food1": 16, "food2": 0, "food3": 0, "food4": 0, "customer1": 1}])", "Entry 1"},
      {kLevelFile, R"([{"food1": 1, "food2": 0, "food3": 0, "food4": 0, "customer1": 9}])", "Entry 1"},
      {kMedalFile, R"([{"type": 1, "unlockLevel": 1, "unlockPirce": 0}, {"type": 2, "unlockLevel": 2}])", "Entry 2"},
  };
  for (const auto& [file, text, complaint] : cases) {
    // Data that loads without a problem gives an empty string here, which fails both searches.
    EXPECT_THAT(loadWith(file, text).problem.value_or(""), testing::AllOf(HasSubstr(file), HasSubstr(complaint)));
  }
}

TEST(GameData, AFaultyFileStopsTheLaunchWithItsReason) {
  const TempFolder folder;
  // The medal file is missing as well, but the reason given must name the level file.
  folder.write(kLevelFile, "[{");
  engine::files().setAssetFolder(folder.path());
  GameApplication application;
  EXPECT_FALSE(application.didFinishLaunching());
  EXPECT_THAT(application.failure(), HasSubstr(kLevelFile));
}

class PackagedGame : public testing::Test {
 protected:
  PackagedGame() { engine::files().setAssetFolder(SWEETSHOP_ASSETS_DIR); }
};

TEST_F(PackagedGame, GrowsFromOneOrderToFourAndShowsEveryGoodsAndCustomer) {
  const GameData data = GameData::load();
  ASSERT_EQ(data.problem, std::nullopt);
  EXPECT_EQ(data.levels.front().orders.size(), 1U);
  EXPECT_EQ(data.levels.back().orders.size(), 4U);

  std::set<int> goods, customers, stages;
  for (const LevelRecord& level : data.levels) {
    // The set starts empty for each level, so a customer may return in another level but not twice
    // in the same one.
    std::set<int> queue;
    for (const auto& [food, customer] : level.orders) {
      goods.insert(food);
      customers.insert(customer);
      EXPECT_TRUE(queue.insert(customer).second) << level.name << " has one customer twice";
    }
  }
  EXPECT_EQ(std::ssize(goods), kGoodsCount);
  EXPECT_EQ(std::ssize(customers), kCustomerCount);

  for (const MedalInfo& medal : data.medals) {
    EXPECT_EQ(medal.unlockPirce % 10, 0) << "a tenth of it is the price in diamonds";
    // A medal is free exactly when it belongs to the first stage.
    EXPECT_EQ(medal.unlockPirce == 0, medal.unlockLevel == 1);
    EXPECT_TRUE(stages.insert(medal.unlockLevel).second) << "a stage celebrates one medal";
  }
}

// No video, no mini-game, no bonus and no level played twice. Cookies and cakes really clean two tables; one is
// counted.
TEST_F(PackagedGame, CanBeWonOnCookingAlone) {
  constexpr int kCleaningPay = 35;
  GameService& game = gameService();
  CoinService& wallet = coinService();

  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    // The result is the medal's index from 0, or -1 when none is due, while the calls below count
    // from 1. At level 2 it gives 1, which is medal number 2.
    if (const int due = game.IsNeedShowMedal(level); due != -1) {
      // The medal is bought before the level is played, since an order for goods without their
      // medal fails the check below.
      ASSERT_TRUE(wallet.useCoins(game.getIceDataByLevel(due + 1).unlockPirce));
      game.setMedalbyIndex(due + 1, true);
    }
    for (const LevelOrder& order : game.getCurrentLevelByLevel(level)) {
      ASSERT_TRUE(game.getMedalbyIndex(order.food));
      const GoodsInfo& goods = game.getGoodsInfoById(order.goodsId());
      // The cleaning pay comes in before the ingredients are bought, as in play. It covers the
      // dearest recipe, which costs 34, even with an empty wallet.
      wallet.addCoins(kCleaningPay);
      ASSERT_TRUE(wallet.useCoins(game.recipeCost(goods)));
      wallet.addCoins(static_cast<int>(goods.price));
    }
  }
}

}  // namespace
}  // namespace sweetshop
