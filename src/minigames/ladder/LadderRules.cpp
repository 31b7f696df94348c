/*
 * Keeps the stair, the figure's place on it, the score and the clock, without any pictures. Each
 * hop() must be followed by land(), which scores it or finds the bomb; until then further hops are
 * refused. tick() runs once a frame and also counts the frames after a bomb, so that the game ends
 * a little later.
 */
#include "minigames/ladder/LadderRules.h"

#include <cstdint>

#include "kit/Layout.h"

namespace sweetshop::ladder {
namespace {

constexpr int kFirstTreats = 4;
constexpr int kExplosionFrames = 18;

// Keeps the low 32 bits, so it may come out below 0.
int wrappingProduct(int a, int b) {
  // Multiplying as unsigned wraps on overflow, where signed numbers would be undefined behaviour.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace

int bombChance(int safeSteps) {
  if (safeSteps < 2) return 0;
  if (safeSteps == 2) return 20;
  return safeSteps < 6 ? 30 : 50;
}

Vec2 decorationScatter(int first, int second) {
  // The remainder keeps the sign of the product, so an offset may be negative. The numbers 3 and 3
  // give 15 % 10 = 5 and 30 % 4 = 2.
  return {static_cast<float>(wrappingProduct(5, first) % 10), static_cast<float>(wrappingProduct(10, second) % 4)};
}

LadderRules::LadderRules(float cloudWidth) {
  stair_.push_back({.position = {0.6F * cloudWidth, 0.3F * kMiniGameSizeDevice.height}});
  for (int i = 0; i < kFirstTreats; ++i) addStep(false);
  addStep(true);
}

void LadderRules::addStep(bool bomb) {
  safeSteps_ = bomb ? 0 : safeSteps_ + 1;
  stair_.push_back({bomb ? Step::kBomb : randomInt(1, Step::kTreats), stair_.back().position + kStride});
}

LadderRules::Hop LadderRules::hop(int steps) {
  if (bombHit_ || stepsInTheAir_ > 0) return Hop::kRefused;
  stepsInTheAir_ = steps;
  figureIndex_ += steps;
  if (std::exchange(firstHopPending_, false)) return Hop::kFigureMoves;

  // addStep() updates safeSteps_, so the second new step already counts the first. They are added
  // before the shift below, which moves them with the rest and keeps the stride even.
  for (int i = 0; i < steps; ++i) addStep(randomInt(0, 99) < bombChance(safeSteps_));
  for (Step& step : stair_) step.position -= kStride * static_cast<float>(steps);
  return Hop::kStairMoves;
}

void LadderRules::land() {
  const int steps = std::exchange(stepsInTheAir_, 0);
  if (stair_[figureIndex_].isBomb()) {
    bombHit_ = true;
    return;
  }
  score_ += steps;
  // Dropping a step from the front moves the others down by one, so the index follows to stay on
  // the same step.
  for (int i = 0; i < steps && stair_.front().position.x < 0; ++i) {
    stair_.pop_front();
    --figureIndex_;
  }
}

void LadderRules::tick() {
  clock_.tick();
  if (bombHit_) ++framesSinceHit_;
}

bool LadderRules::isOver() const { return clock_.isUp() || framesSinceHit_ >= kExplosionFrames; }

}  // namespace sweetshop::ladder
