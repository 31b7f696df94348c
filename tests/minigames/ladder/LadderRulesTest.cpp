/*
 * Plays the ladder game without a screen, by calling hop(), land() and tick() directly. A hop must
 * be landed before the next is accepted, and time passes only through tick(), so the tests can hop
 * as often as they like without the clock running out. Bomb odds are measured over a long seeded
 * run.
 */
#include "minigames/ladder/LadderRules.h"

#include <climits>
#include <map>

#include "support/GameTest.h"

namespace sweetshop::ladder {
namespace {

void hopAndLand(LadderRules& rules, std::initializer_list<int> hops) {
  for (const int steps : hops) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_NE(rules.hop(steps), LadderRules::Hop::kRefused);
    rules.land();
  }
}

int framesUntilOver(LadderRules& rules) {
  int frames = 0;
  for (; !rules.isOver(); ++frames) rules.tick();
  return frames;
}

TEST(LadderRulesTest, TheFirstBombIsOnTheFifthStep) {
  LadderRules over(62);
  hopAndLand(over, {2, 2, 2});
  EXPECT_FALSE(over.hasHitBomb());
  EXPECT_EQ(over.score(), 6);
  // No tick has passed yet, so this is the full playing time. After a bomb only 18 frames remain.
  EXPECT_EQ(framesUntilOver(over), 2700);

  LadderRules onto(62);
  hopAndLand(onto, {2, 2, 1});
  EXPECT_EQ(onto.score(), 4);
  EXPECT_EQ(onto.hop(2), LadderRules::Hop::kRefused);
  EXPECT_EQ(framesUntilOver(onto), 18);
}

TEST(LadderRulesTest, OnlyTheFirstHopMovesTheFigureAndNoneStartsInTheAir) {
  LadderRules rules(62);
  EXPECT_EQ(rules.hop(1), LadderRules::Hop::kFigureMoves);
  EXPECT_EQ(rules.hop(1), LadderRules::Hop::kRefused);
  rules.land();
  const Vec2 place = rules.stair()[rules.figureIndex()].position;

  EXPECT_EQ(rules.hop(2), LadderRules::Hop::kStairMoves);
  rules.land();
  // The figure's index has moved on, but the stair has shifted under it, so its step stands where
  // the last one stood.
  EXPECT_LT(distance(rules.stair()[rules.figureIndex()].position, place), 0.01F);
  EXPECT_EQ(rules.stair().size(), 6U);
}

TEST(LadderRulesTest, BombsGrowLikelierWithEachSafeStepAndCanAlwaysBePassed) {
  seedRandom(1);
  LadderRules rules(62);
  hopAndLand(rules, {1});
  struct Tally {
    double steps = 0;
    double bombs = 0;
  };
  std::map<int, Tally> after;
  int safeSteps = 0;
  for (int hop = 0; hop < 30000; ++hop) {
    // Passing a bomb takes a hop of 2, which is safe only because two bombs are never neighbours:
    // the share after 0 safe steps is 0.
    const int steps = rules.stair()[rules.figureIndex() + 1].isBomb() ? 2 : 1;
    hopAndLand(rules, {steps});
    ASSERT_FALSE(rules.hasHitBomb());
    // A hop of n steps adds n new ones at the top, so just those are tallied, under the number of
    // safe steps before them.
    for (auto step = rules.stair().end() - steps; step != rules.stair().end(); ++step) {
      ++after[safeSteps].steps;
      after[safeSteps].bombs += step->isBomb();
      safeSteps = step->isBomb() ? 0 : safeSteps + 1;
    }
  }
  for (const auto& [safe, share] : std::map<int, double>{{0, 0}, {1, 0}, {2, 0.2}, {3, 0.3}, {5, 0.3}, {6, 0.5}}) {
    EXPECT_NEAR(after[safe].bombs / after[safe].steps, share, 0.04) << safe;
  }
  EXPECT_EQ(rules.stair().size(), 6U);
}

TEST(LadderRulesTest, ADecorationsScatterWrapsRound) {
  EXPECT_EQ(decorationScatter(3, 3), (Vec2{5, 2}));
  // Numbers this large would overflow an int when multiplied, yet the offset must stay small.
  EXPECT_EQ(decorationScatter(500'000'000, INT_MAX), (Vec2{-6, -2}));
}

}  // namespace
}  // namespace sweetshop::ladder
