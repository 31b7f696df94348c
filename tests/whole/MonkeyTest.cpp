#include "whole/Monkey.h"

#include <algorithm>
#include <cstdlib>

#include "drive/Failure.h"
#include "drive/Screens.h"
#include "game/state/GameService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

// A longer hunt than the checks' own: SWEETSHOP_MONKEY_ROUNDS=100 SWEETSHOP_MONKEY_SEED=7 ctest -R Monkey
int fromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

constexpr int kEventsPerRound = 100;
// The monkey plays from each screen with that seed and the next ones, in turn.
constexpr int kSeeds = 3;
constexpr int kCoinsToPlayOn = 500;

class MonkeyTest : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  // The autoplayer takes over wherever the child left off, and plays on to the next screen.
  void playOn() {
    const std::string leftAt = screen();
    const drive::Screen* entry = drive::findScreen(leftAt);
    // A screen that is pushed goes back to the one under it, which a run from a widget may not have put there.
    if (!entry || !entry->play || (!entry->over.empty() && stage().depth() == 1)) return;
    SCOPED_TRACE("played on from " + leftAt);
    // With coins enough for whatever it must buy on the way.
    settings().setInt("RemainCoins", std::max(settings().getInt("RemainCoins"), kCoinsToPlayOn));
    try {
      play();
    } catch (const drive::Failure& failure) {
      ADD_FAILURE() << failure.what();
    }
  }
};

TEST_P(MonkeyTest, LeavesAPlayableGame) {
  const int firstSeed = fromEnvironment("SWEETSHOP_MONKEY_SEED", 1);
  // Every shape of window, at half the size, which is quicker to draw.
  const PixelSize shape = kWindowShapes[(firstSeed + GetParam().size()) % kWindowShapes.size()];
  launch({.size = {shape.width / 2, shape.height / 2}, .seed = static_cast<std::uint64_t>(firstSeed)});

  for (int seed = firstSeed; seed < firstSeed + kSeeds && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Monkey monkey(harness, std::hash<std::string>()(GetParam()) + seed);
    for (int round = 0; round < fromEnvironment("SWEETSHOP_MONKEY_ROUNDS", 3) && !HasFailure(); ++round) {
      SCOPED_TRACE(round);
      // Some rounds are played poor and some rich.
      settings().setInt("RemainCoins", round % 3 * 250);
      settings().setInt("RemainDiamonds", round % 4 * 30);
      audio().stopAllEffects();
      open(GetParam());
      if (round % 3 != 0) monkey.letAutoplayerBegin();
      monkey.run(kEventsPerRound);
      playOn();
    }
  }

  // With whatever the monkey has left behind, and the price of all the medals that it has played past.
  settings().setInt("RemainCoins", 50000);
  harness.host().setVideo({});
  wait(2);
  audio().stopAllEffects();
  open("StartScene");
  playUntil("BuyFoodsScene");
  playUntil("HallScene");
  ASSERT_EQ(gameService().getCurrentLevelData().size(), 1U);
  EXPECT_TRUE(gameService().getCurrentLevelData().front().served);
}

std::string testName(const testing::TestParamInfo<std::string>& screen) {
  std::string name = screen.param;
  std::ranges::replace(name, ':', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::ValuesIn(drive::screenNames()), testName);

}  // namespace
}  // namespace sweetshop
