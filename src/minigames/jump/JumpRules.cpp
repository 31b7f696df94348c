/*
 * Runs the climb one frame at a time without drawing anything. The constructor lays patterns until
 * they reach a screen above the jumper. After that step() steers, lays at most one more pattern,
 * moves the jumper and raises the score. Once the jumper has taken off, each touched element gives
 * it a push, and clouds left behind return above it.
 */
#include "minigames/jump/JumpRules.h"

#include <algorithm>

#include "minigames/jump/Patterns.h"
#include "minigames/shell/PlayField.h"

namespace sweetshop::jump {
namespace {

constexpr float kWidth = kMiniGameSizeDevice.width;
constexpr float kHeight = kMiniGameSizeDevice.height;
constexpr int kElementPictures = 16;

float randomCloudX() { return randomFloat(0.3F, 0.7F) * kWidth; }

}  // namespace

JumpRules::JumpRules(const Sizes& sizes) : sizes_(sizes) {
  while (needsPattern()) addPattern();
  addClouds();
}

bool JumpRules::needsPattern() const { return nextPatternHeight_ - jumper_.position().y < kHeight; }

void JumpRules::addPattern() {
  for (const Vec2 place : layOutPattern(choosePattern(nextPatternHeight_), nextPatternHeight_, sizes_.element)) {
    elements_.push_back({elementsMade_++, createRandomInt(1, kElementPictures), place});
  }
  // layOutPattern() lists the lowest row first, so the last element added is the highest, and the
  // next pattern is measured from it.
  const float top = elements_.back().position.y;
  nextPatternHeight_ = top + chooseGap(top) + sizes_.element.height;
}

void JumpRules::addClouds() {
  float y = kHeight / 2;
  for (int id = 0, count = createRandomInt(2, 4); id < count; ++id) {
    y += randomUnit() * kHeight / 2 + sizes_.cloudHeight;
    clouds_.push_back({id, createRandomInt(2, 4), {randomCloudX(), y}});
  }
}

JumpRules::Events JumpRules::step(double tilt) {
  if (isOver()) return {};
  jumper_.steer(tilt);
  if (needsPattern()) addPattern();

  Events events{.bounced = jumper_.step()};
  // A fall never lowers the score, and the fraction is cut off: a height of 100.4 gives 200.
  score_ = std::max(score_, static_cast<int>(2 * jumper_.position().y));
  // The move above may have ended the fall, and then nothing more may push the jumper.
  if (jumper_.hasTakenOff() && !isOver()) {
    events.touchedElement = collectElements();
    moveClouds();
  }
  return events;
}

bool JumpRules::collectElements() {
  const Rect body = Rect::around(jumper_.position(), sizes_.body);
  const float lowest = jumper_.position().y - 0.8F * kHeight;
  std::erase_if(elements_, [&](const GameElement& element) { return element.position.y < lowest; });
  const auto touched = std::erase_if(elements_, [&](const GameElement& element) {
    return overlap(body, Rect::around(element.position, sizes_.element));
  });
  // Touching several elements in one frame still gives a single push.
  if (touched > 0) jumper_.push();
  return touched > 0;
}

void JumpRules::moveClouds() {
  const float height = jumper_.position().y;
  for (GameElement& cloud : clouds_) {
    if (cloud.position.y < height - 0.6F * kHeight) {
      // From just over 0.6 of a screen below the jumper, 1.2 screens up puts the cloud about 0.6
      // above it, out of view before it drifts down again.
      cloud.position = {randomCloudX(), cloud.position.y + randomUnit() * kWidth / 2 + 1.2F * kHeight};
    } else if (height >= kHeight / 2) {
      // Going along at half the speed makes them look far away.
      cloud.position.y += jumper_.velocity().y / 2;
    }
  }
}

}  // namespace sweetshop::jump
