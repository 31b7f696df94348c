/*
 * Tests the ball, the supply of props and the whole brick game without a screen. The ball and
 * supply tests feed in single positions and draws, while the game tests let stepKeepingUp() play
 * with a paddle that follows the ball, until the game ends or a rocket turns up. A ball's position
 * is its centre, so with a size of 14 it touches things 7 points away.
 */
#include "minigames/breakout/BreakOutRules.h"

#include <algorithm>
#include <set>

#include "minigames/breakout/BrickField.h"
#include "support/GameTest.h"

namespace sweetshop::breakout {
namespace {

using enum PropKind;

constexpr BreakOutRules::Sizes kSizes{.windowHeight = 480,
                                      .wallThickness = 6,
                                      .brick = {24, 12},
                                      .paddle = {70, 14},
                                      .ball = {14, 14},
                                      .prop = {28, 28},
                                      .rocket = {22, 38}};

Ball ballAt(Vec2 position, Vec2 velocity) { return {.size = kSizes.ball, .position = position, .velocity = velocity}; }

// With the paddle under the lowest ball, or under a prop while no ball is near.
void stepKeepingUp(BreakOutRules& rules) {
  // Needs at least one ball, since the minimum of an empty list is undefined. The callers make
  // sure that the game is not over before they step.
  const Vec2 ball = std::ranges::min(rules.balls(), {}, [](const Ball& each) { return each.position.y; }).position;
  float x = ball.x;
  for (const PropElement& prop : rules.props()) {
    // A prop is chased only while the lowest ball is above 40, which leaves time to get back.
    // Rising props and those below the floor are ignored, and the last match wins.
    if (ball.y > 40 && prop.speed < 0 && prop.position.y > 0) x = prop.position.x;
  }
  // movePaddle() takes a shift and not a place, hence the distance from the paddle's centre.
  rules.movePaddle(x - rules.paddle().centre().x);
  rules.step();
}

// Points into the rules' own list, so the result is good only until that list changes. Ask again
// after a step. Null means that there is no rocket.
const PropElement* rocketOf(const BreakOutRules& rules) {
  const auto found = std::ranges::find(rules.props(), kRocket, &PropElement::kind);
  return found == rules.props().end() ? nullptr : &*found;
}

TEST(BallTest, BouncesOffThreeWallsAndIsLostAtTheFloor) {
  constexpr Rect kCourt{16, 6, 288, 374};
  Ball corner = ballAt({296, 372}, {3, 2});
  corner.move(kCourt);
  // The move leads to 299, 374, but the right wall at 304 and the top at 380 hold the centre at
  // 297, 373, and both directions turn.
  EXPECT_EQ(corner.position, (Vec2{297, 373}));
  EXPECT_EQ(corner.velocity, (Vec2{-3, -2}));

  Ball low = ballAt({24, 7}, {-3, -2});
  low.move(kCourt);
  // The left wall turns the ball, while the floor only marks it as lost and leaves its fall as it
  // is.
  EXPECT_EQ(low.velocity, (Vec2{3, -2}));
  EXPECT_TRUE(low.lost);
}

TEST(BallTest, ThePaddlesTopOnlySendsItUpAndItsSideLosesIt) {
  constexpr Rect kPaddle{125, 6, 70, 14};
  // A ball that already rises while it still overlaps the paddle must not be turned down again.
  for (const float rising : {-2.0F, 2.0F}) {
    Ball ball = ballAt({130, 25}, {3, rising});
    ball.meetPaddle(kPaddle);
    EXPECT_EQ(ball.velocity, (Vec2{3, 2}));
    EXPECT_FALSE(ball.lost);
  }
  // The centre at 120 is left of the paddle's edge at 125, so the ball has missed the top.
  Ball side = ballAt({120, 19}, {3, -2});
  side.meetPaddle(kPaddle);
  EXPECT_TRUE(side.lost);
}

TEST(BallTest, ABrickTurnsItByTheFaceThatItHits) {
  constexpr Rect kBrick{100, 200, 24, 12};
  // The ball's top at 201 is 1 point inside the brick's lower edge, so only the vertical direction
  // turns. The other ball reaches 1 point into the left edge and turns sideways.
  Ball below = ballAt({110, 194}, {3, 2});
  below.bounceOffBrick(kBrick);
  EXPECT_EQ(below.velocity, (Vec2{3, -2}));
  Ball beside = ballAt({94, 205}, {3, 2});
  beside.bounceOffBrick(kBrick);
  EXPECT_EQ(beside.velocity, (Vec2{-3, 2}));
}

TEST(PropSupplyTest, DropsOneOfAKindAtATimeAndThreeInAll) {
  PropSupply supply;
  EXPECT_EQ(supply.drop(60), std::nullopt);
  EXPECT_EQ(supply.drop(75), kLauncher);
  // The same draw now gives the extra ball, because the launcher is still out. With both out, the
  // next draw gives nothing.
  EXPECT_EQ(supply.drop(75), kExtraBall);
  EXPECT_EQ(supply.drop(99), std::nullopt);

  // A draw of 76 prefers the extra ball until three have been dropped, and then falls back on the
  // launcher. Releasing the rocket is what frees the launcher's place. After three of each,
  // nothing more comes.
  for (const PropKind expected : {kExtraBall, kExtraBall, kLauncher, kLauncher}) {
    supply.release(kExtraBall);
    supply.release(kRocket);
    EXPECT_EQ(supply.drop(76), expected);
  }
  supply.release(kRocket);
  EXPECT_EQ(supply.drop(61), std::nullopt);
}

TEST(BreakOutRulesTest, LaysOneOfThreeFieldsInAllFiveColours) {
  std::set<size_t> counts;
  for (int seed = 0; seed < 20; ++seed) {
    seedRandom(seed);
    const BreakOutRules rules(kSizes);
    std::set<int> colours;
    for (const Brick& brick : rules.bricks()) colours.insert(brick.colour);
    EXPECT_EQ(colours, (std::set{1, 2, 3, 4, 5}));
    EXPECT_EQ(rules.bricks().front().position, (Vec2{28, 368}));
    counts.insert(rules.bricks().size());
  }
  // The fields hold either 109 or 114 bricks, and 20 seeds are enough to see both counts.
  EXPECT_EQ(counts, (std::set<size_t>{109, 114}));
  // Asked for a 3 first, the field answers 0, which is none of the colours 1 to 5.
  EXPECT_EQ(BrickField().getColorMatrixId(3, 0, 0), 0);
}

TEST(BreakOutRulesTest, EachBrickScoresOneAndOnlyTheLowerOnesDropProps) {
  size_t mostBalls = 0;
  int cleared = 0;
  for (int seed = 0; seed < 20; ++seed) {
    seedRandom(seed);
    BreakOutRules rules(kSizes);
    const auto bricks = std::ssize(rules.bricks());
    // The limit on frames ends the loop even if a ball keeps missing the last bricks.
    for (int frame = 0; frame < 20000 && !rules.isOver(); ++frame) {
      stepKeepingUp(rules);
      mostBalls = std::max(mostBalls, rules.balls().size());
      // Props start no higher than seven brick heights below the top at 380, which is 296.
      for (const PropElement& prop : rules.props()) ASSERT_LE(prop.position.y, 380 - 7 * 12);
    }
    EXPECT_EQ(rules.score(), bricks - std::ssize(rules.bricks()));
    // A game that is over with a ball still in play was won by clearing the field.
    cleared += rules.isOver() && !rules.balls().empty();
  }
  // The first ball and the three extra ones that the supply allows.
  EXPECT_EQ(mostBalls, 4U);
  EXPECT_GT(cleared, 0);
}

TEST(BreakOutRulesTest, TheRocketRidesUntilAHighTouchAndClearsItsColumn) {
  seedRandom(1);
  BreakOutRules rules(kSizes);
  while (!rocketOf(rules)) {
    ASSERT_FALSE(rules.isOver());
    stepKeepingUp(rules);
  }
  // One point too low to launch, so the rocket must still ride on the paddle. The touch at 145
  // below sends it off.
  rules.touch({160, 144});
  rules.movePaddle(-500);
  rules.step();
  // A shift of -500 stops at the wall at 16, so the centre of the paddle, 70 wide, is at 51, and
  // the rocket stands above it.
  EXPECT_EQ(rocketOf(rules)->position, (Vec2{16 + 35, 14 + 19}));

  const auto inItsWay = [&] {
    return std::ranges::count_if(rules.bricks(),
                                 [](const Brick& brick) { return std::abs(brick.position.x - 51) <= 23; });
  };
  // There must be bricks left in the column, or clearing it would prove nothing.
  ASSERT_GT(inItsWay(), 3);
  rules.touch({160, 145});
  while (rocketOf(rules)) {
    ASSERT_FALSE(rules.isOver());
    stepKeepingUp(rules);
  }
  EXPECT_EQ(inItsWay(), 0);
}

}  // namespace
}  // namespace sweetshop::breakout
