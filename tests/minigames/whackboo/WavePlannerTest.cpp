#include "minigames/whackboo/WavePlanner.h"

#include <gtest/gtest.h>

#include <deque>
#include <numeric>

namespace sweetshop::whackboo {
namespace {

TEST(WavePlanner, FollowsItsDrawsThroughTheFirstStages) {
  const struct {
    int second;
    std::deque<int> draws;
    Wave wave;
  } script[] = {
      {0, {567, 80}, {1, 1, 2}},      // Before the first second, the closing table.
      {1, {0, 650, 50, 29}, {0, 2}},  // A quota of three double coins,
      {2, {649, 49}, {0, 1}},
      {3, {999}, {2}},       // which is now used up.
      {6, {2, 2, 350}, {}},  // Two doubles and an armoured one make no wave.
      {7, {683, 50}, {1, 0, 1}},
      {16, {0, 0, 262, 49}, {2, 0, 0, 1}},
      {17, {631, 10}, {0, 1}},  // The stage has only one clock.
      {26, {0, 158, 99, 49}, {1, 0, 0, 0, 1}},
      {27, {632, 0}, {1}},
      {36, {0, 3, 974, 49}, {0, 0, 0, 0, 1}},
      {37, {0, 79}, {1, 0, 3}},
  };
  std::deque<int> draws;
  WavePlanner planner([&draws] {
    const int draw = draws.at(0);
    draws.pop_front();
    return draw;
  });
  for (const auto& step : script) {
    draws = step.draws;
    EXPECT_EQ(planner.next(step.second), step.wave) << "at " << step.second;
    EXPECT_TRUE(draws.empty()) << "at " << step.second;
  }
}

TEST(WavePlanner, NoWaveIsOversizedOrNegativeAndBombsComeLate) {
  engine::seedRandom(1);
  for (int game = 0; game < 2000; ++game) {
    WavePlanner planner;
    for (int tenths = 0; tenths < 700; tenths += 12) {
      const Wave wave = planner.next(tenths / 10);
      for (const int count : wave) ASSERT_GE(count, 0);
      ASSERT_LE(std::accumulate(wave.begin(), wave.end(), 0), 4);
      ASSERT_TRUE(wave[kBomb] == 0 || tenths >= 260);
    }
  }
}

}  // namespace
}  // namespace sweetshop::whackboo
