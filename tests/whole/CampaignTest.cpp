#include <sstream>

#include "game/state/GameData.h"
#include "game/state/GoodsInfo.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace sweetshop {
namespace {

// What the game showed and had stored once one screen was played.
struct Stop {
  std::string screen;
  int stage = 0;
};

std::vector<std::string> amountKeys() {
  std::vector<std::string> keys{"RemainCoins", "RemainDiamonds"};
  for (const FoodInfo& food : makeFoodTable()) keys.push_back(format("FoodStores_%d", food.id));
  return keys;
}

// Starts the game, plays that many screens and quits, checking at every stop that nothing is amiss.
std::vector<Stop> playOneSitting(const TempFolder& save, int screens, const std::string& size) {
  const std::vector<std::string> keys = amountKeys();
  std::string round = "play\nget Stage\nevents\n";
  for (const std::string& key : keys) round += "get " + key + "\n";
  std::string script;
  for (int played = 0; played < screens; ++played) script += round;
  const Process::Result result =
      Process({Process::built("sweetshop-drive"), "--data-dir", save.path(), "--size", size}, script).finish();
  EXPECT_EQ(result.exitCode, 0) << result.errors;

  std::istringstream lines(result.output);
  const auto answer = [&lines] {
    std::string line;
    std::getline(lines, line);
    return parseJson(line).value_or(Value());
  };
  std::vector<Stop> stops;
  for (int played = 0; played < screens; ++played) {
    const Value next = answer();
    if (!next["ok"].asBool()) {
      ADD_FAILURE() << next["error"].asString("the game ended");
      break;
    }
    stops.push_back({next["screen"].asString(), answer()["value"].asInt(1)});
    const Value events = answer();
    EXPECT_EQ(events["missing"].size(), 0U) << events["missing"][0].asString();
    for (const Value& call : events["calls"].items()) {
      EXPECT_THAT(call[0].asString(), testing::Not(testing::AnyOf("showRewardedVideo", "showVideoOnly")));
    }
    for (const std::string& key : keys) EXPECT_GE(answer()["value"].asInt(), 0) << key << " on " << stops.back().screen;
    EXPECT_THAT(stops.back().screen, testing::Not(testing::StartsWith("MiniGame")));
  }
  return stops;
}

TEST(Campaign, TheAutoplayerWinsAllFiftyStagesFromAnEmptySave) {
  const TempFolder save;
  const std::array<std::string, 3> sizes{"320x480", "320x568", "384x512"};
  constexpr int kScreensPerSitting = 331;  // So that quitting falls on all sorts of screens.
  constexpr int kMostSittings = 20;

  int stage = 1;
  for (int sitting = 0; sitting < kMostSittings; ++sitting) {
    bool lastLevelBegun = false;
    for (const Stop& stop : playOneSitting(save, kScreensPerSitting, sizes[sitting % sizes.size()])) {
      ASSERT_THAT(stop.stage, testing::AnyOf(stage, stage + 1));
      stage = stop.stage;
      // No stage follows the last. That level is won when its board leads back to the map: a lost one is tried again.
      if (stop.screen != "MapScene" || stage < kLevelCount) continue;
      if (std::exchange(lastLevelBegun, true)) return;
    }
    ASSERT_FALSE(HasFailure()) << "at stage " << stage;
  }
  FAIL() << "stuck at stage " << stage;
}

}  // namespace
}  // namespace sweetshop
