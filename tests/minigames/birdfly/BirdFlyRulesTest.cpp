/*
 * Runs the bird and its rules frame by frame without a screen. Each step() moves the flight on by
 * one frame and returns the elements just met, and stepAt() steers by holding whenever the bird is
 * too low. Seeds fix the course, and loops over many seeds make sure that the rarer elements turn
 * up as well.
 */
#include "minigames/birdfly/BirdFlyRules.h"

#include <map>

#include "support/GameTest.h"

namespace sweetshop::birdfly {
namespace {

using Kind = BirdFlyElement::Kind;
using enum BirdFlyElement::Kind;

constexpr BirdFlyRules::Sizes kSizes{
    .windowHeight = 480, .body = {46, 40}, .heart = {36, 32}, .balloon = {34, 42}, .darkCloud = {84, 64}};

// The hold is set before the step, so it acts in the same frame. The bird hovers around the given
// height.
std::vector<BirdFlyElement> stepAt(BirdFlyRules& rules, float height) {
  rules.setHolding(rules.bird().position().y < height);
  return rules.step();
}

TEST(BirdTest, RisesWhileHeldUntilTheCeilingEndsTheHold) {
  Bird bird(kSizes.body, 380);
  bird.start();
  bird.setHolding(true);
  for (int frame = 0; frame < 40; ++frame) bird.step();
  // The bird flies 3.5 points a frame, which takes it from 128 to 268 in 40 frames.
  EXPECT_EQ(bird.position(), (Vec2{128 + 40 * 3.5F, 340}));

  // The hold is not released here, yet the bird stays below 370 and ends on the ground, so the
  // ceiling must have ended it.
  for (int frame = 0; frame < 100; ++frame) {
    bird.step();
    ASSERT_LT(bird.position().y, 370);
  }
  EXPECT_EQ(bird.state(), Bird::State::kDown);
  EXPECT_GE(bird.box().y, 0);
}

TEST(BirdFlyRulesTest, GroupsGetHarderWithTheDistance) {
  struct Case {
    float distance;
    int draw;
    Kind kind;
  };
  // The limits belong to the easier side: 2000 still gives hearts only, while 2001 is the next
  // stage. Draws work alike: at 5001 a draw of 60 is still a black balloon and 61 is a dark cloud.
  for (const Case& c : std::initializer_list<Case>{{2000, 99, kHeart},
                                                   {2001, 40, kHeart},
                                                   {3000, 99, kWhiteBalloon},
                                                   {3001, 25, kHeart},
                                                   {3001, 50, kWhiteBalloon},
                                                   {5000, 99, kBlackBalloon},
                                                   {5001, 20, kHeart},
                                                   {5001, 40, kWhiteBalloon},
                                                   {5001, 60, kBlackBalloon},
                                                   {5001, 61, kDarkCloud}}) {
    EXPECT_EQ(groupKind(c.distance, c.draw), c.kind) << c.distance << ' ' << c.draw;
  }
}

TEST(BirdFlyRulesTest, GlidingCostsNoTimeAndEarnsNothing) {
  seedRandom(1);
  BirdFlyRules rules(kSizes);
  // More than 80 seconds at 60 frames a second, yet the 20 seconds are untouched until start() is
  // called.
  for (int frame = 0; frame < 5000; ++frame) rules.step();
  EXPECT_EQ(rules.secondsLeft(), 20);
  EXPECT_TRUE(rules.elements().empty());

  rules.start();
  rules.step();
  EXPECT_EQ(rules.score(), 16);
  while (rules.score() < 400) {
    // Up to a score of 400 the course holds nothing but hearts.
    for (const BirdFlyElement& element : rules.elements()) ASSERT_EQ(element.kind, kHeart);
    stepAt(rules, 250);
    ASSERT_TRUE(rules.isFlying());
  }
}

TEST(BirdFlyRulesTest, WhatItMeetsChangesTheClockAndEveryFlightEndsOnTheGround) {
  // What each kind adds to the clock in frames, at 60 a second: a heart gives 3 seconds, a white
  // balloon 1, a black one takes 3, and a dark cloud changes nothing.
  const std::map<Kind, int> frames{{kHeart, 180}, {kWhiteBalloon, 60}, {kBlackBalloon, -180}, {kDarkCloud, 0}};
  std::map<Kind, int> met;
  for (int seed = 0; seed < 30; ++seed) {
    seedRandom(seed);
    BirdFlyRules rules(kSizes);
    rules.start();
    // The test keeps its own clock in frames, starting at 20 seconds, and compares it with the
    // rules after each step. One frame in, 1199 / 60 gives 19.
    int framesLeft = 1200;
    std::optional<int> scoreWhenStunned;
    while (rules.isFlying()) {
      --framesLeft;
      for (const BirdFlyElement& element : stepAt(rules, 250)) {
        ++met[element.kind];
        framesLeft += frames.at(element.kind);
        // Meeting a dark cloud fixes the score, which may not grow during the fall that follows.
        if (element.kind == kDarkCloud) scoreWhenStunned = rules.score();
      }
      // The step that ends the flight is left out of the clock checks.
      if (rules.isOver()) break;
      ASSERT_EQ(rules.secondsLeft(), framesLeft / 60);
      // A flight may go on after its time is up, but for less than 600 frames.
      ASSERT_GT(framesLeft, -600) << "a tired bird must sink";
      // A bound on the list shows that elements left behind are dropped.
      ASSERT_LT(rules.elements().size(), 16U);
    }
    // Without a dark cloud this compares the score with itself and holds trivially.
    EXPECT_EQ(rules.score(), scoreWhenStunned.value_or(rules.score()));
  }
  // All four kinds must have been met, or part of the table above would go untested.
  EXPECT_EQ(met.size(), frames.size());
}

TEST(BirdFlyRulesTest, AWindowTooShortForDarkCloudsPutsThemAtTheirLowest) {
  BirdFlyRules::Sizes sizes = kSizes;
  sizes.windowHeight = 380;
  int clouds = 0;
  for (int seed = 0; seed < 10; ++seed) {
    seedRandom(seed);
    BirdFlyRules rules(sizes);
    for (rules.start(); rules.isFlying(); stepAt(rules, 180)) {
      for (const BirdFlyElement& element : rules.elements()) {
        if (element.kind != kDarkCloud) continue;
        ++clouds;
        ASSERT_EQ(element.position.y, 240);
      }
    }
  }
  // Dark clouds come late in a flight, so this makes sure that the height check ran at all.
  EXPECT_GT(clouds, 0);
}

}  // namespace
}  // namespace sweetshop::birdfly
