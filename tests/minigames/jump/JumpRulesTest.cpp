/*
 * Checks the jumper's motion, the patterns that place elements in its way, and the rules that
 * combine the two into a game. The motion tests drive a bare Jumper one frame at a time and
 * compare exact positions and speeds. The pattern tests seed the random numbers and draw many
 * times. The last test plays a whole game through JumpRules and checks its limits after every
 * frame.
 */
#include "minigames/jump/JumpRules.h"

#include <algorithm>
#include <set>

#include "minigames/jump/Patterns.h"
#include "support/GameTest.h"

namespace sweetshop::jump {
namespace {

constexpr Size kElement{29, 29};
constexpr JumpRules::Sizes kSizes{.body = {50, 52}, .element = kElement, .cloudHeight = 60};

// start() alone does not leave the ground, so this steps until the take-off. The jumper comes back
// still at ground height, with its upward speed of 18 untouched.
Jumper launched() {
  Jumper jumper;
  jumper.start();
  while (!jumper.hasTakenOff()) jumper.step();
  return jumper;
}

TEST(JumperTest, BouncesOnTheSpotUntilStartedAndTakesOffFromTheGround) {
  Jumper idle;
  const float ground = idle.position().y;
  int bounces = 0;
  for (int frame = 0; frame < 640; ++frame) bounces += idle.step();
  EXPECT_EQ(bounces, 10);
  EXPECT_NEAR(idle.position().y, ground, 0.01F);

  EXPECT_NEAR(launched().position().y, ground, 0.01F);
  EXPECT_EQ(launched().velocity().y, 18);
}

TEST(JumperTest, TiltIsLimitedAndTheEdgesWrap) {
  Jumper jumper = launched();
  jumper.steer(0.3);
  jumper.step();
  EXPECT_EQ(jumper.position().x, 163.75F);

  jumper.steer(2);
  for (int frame = 0; frame < 20; ++frame) jumper.step();
  // Twenty steps cover 150 points, 7.5 each: a tilt of 2 gives only twice the 3.75 of a tilt of
  // 0.3 if that step began at 160.
  EXPECT_EQ(jumper.position().x, 313.75F);
  jumper.step();
  // Another 7.5 would reach 321.25, beyond the edge at 320, so x restarts at exactly 0 and the
  // excess is dropped.
  EXPECT_EQ(jumper.position().x, 0);
  jumper.steer(-0.1);
  jumper.step();
  EXPECT_EQ(jumper.position().x, 320);
}

TEST(JumperTest, APushNeverSlowsItAndTheFallCountsFromTheLastRise) {
  Jumper jumper = launched();
  jumper.push();
  // A push gives 9 to a falling jumper, but must not cut a faster rise down to it.
  EXPECT_EQ(jumper.velocity().y, 18);
  while (jumper.velocity().y > -14) jumper.step();
  jumper.push();
  EXPECT_EQ(jumper.velocity().y, 9);

  while (jumper.velocity().y > 0) jumper.step();
  const float apex = jumper.position().y;
  while (jumper.position().y >= apex - 480) {
    ASSERT_FALSE(jumper.hasFallen());
    jumper.step();
  }
  EXPECT_TRUE(jumper.hasFallen());
}

TEST(JumpPatternsTest, EachZoneDrawsFromItsOwnPatternsAndTheZoneBelow) {
  seedRandom(1);
  struct Zone {
    float height;
    int first;
    int last;
    std::set<float> gaps;
  };
  // Neighbouring zones share patterns: 0 to 5 serve the first two, 6 to 11 the last two. The
  // heights 3839 and 3840 lie on either side of a border.
  for (const Zone& zone :
       {Zone{3839, 0, 5, {40, 80}}, Zone{3840, 0, 11, {80, 100}}, Zone{8640, 6, 20, {100, 110, 120}}}) {
    std::set<int> patterns;
    std::set<float> gaps;
    for (int draw = 0; draw < 2000; ++draw) {
      patterns.insert(choosePattern(zone.height));
      gaps.insert(chooseGap(zone.height));
    }
    EXPECT_EQ(*patterns.begin(), zone.first);
    EXPECT_EQ(std::ssize(patterns), zone.last - zone.first + 1);
    EXPECT_EQ(gaps, zone.gaps);
  }
}

TEST(JumpPatternsTest, EveryElementIsWithinTheJumpersReachOfTheWindow) {
  seedRandom(1);
  for (int draw = 0; draw < 50 * kPatternCount; ++draw) {
    for (const Vec2 place : layOutPattern(draw % kPatternCount, 0, kElement)) {
      ASSERT_GE(place.x, 0) << draw % kPatternCount;
      // The limit is 320 + 50 / 2 = 345, half a body past the right edge.
      ASSERT_LT(place.x, 320 + kSizes.body.width / 2) << draw % kPatternCount;
    }
  }
}

TEST(JumpPatternsTest, TheDiagonalsLeanAwayFromTheirEdges) {
  const std::vector<Vec2> right = layOutPattern(7, 1000, kElement);
  const std::vector<Vec2> left = layOutPattern(8, 1000, kElement);
  EXPECT_LE(right.front().x, 19.5F);
  EXPECT_GE(left.front().x, 300.5F);
  EXPECT_EQ(right.back() - right.front(), (Vec2{7.25F, 49} * 19));
  EXPECT_EQ(left.back() - left.front(), (Vec2{-7.25F, 49} * 19));
}

TEST(JumpRulesTest, ScoresTwiceTheHeightAndKeepsOnlyTheSkyAroundTheJumper) {
  seedRandom(2);
  JumpRules rules(kSizes);
  for (int frame = 0; frame < 200; ++frame) ASSERT_FALSE(rules.step(0.2).touchedElement);
  rules.start();

  float highest = 0;
  int touches = 0;
  while (!rules.isOver()) {
    touches += rules.step(0.2).touchedElement;
    const float height = rules.jumper().position().y;
    highest = std::max(highest, height);
    // The lowest element may trail by 384 at most, while the highest must stay over 300 ahead, so
    // the jumper cannot outrun the supply.
    ASSERT_GE(rules.elements().front().position.y, height - 384);
    ASSERT_GT(rules.elements().back().position.y, height + 300);
  }
  EXPECT_GT(touches, 0);
  EXPECT_EQ(rules.score(), static_cast<int>(2 * highest));

  const Vec2 end = rules.jumper().position();
  rules.step(0.2);
  EXPECT_EQ(rules.jumper().position(), end);
}

}  // namespace
}  // namespace sweetshop::jump
