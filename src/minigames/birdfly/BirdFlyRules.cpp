/*
 * Runs the flight without drawing anything: it puts groups of elements ahead of the bird and turns
 * a touch into time, a toss or a stun. A step adds a group if one is due, moves the bird, then
 * ticks the clock, scores and checks the elements, the last three just while the bird is flying.
 * Running out of time does not end the flight; it takes away the steering, and the flight is over
 * when the bird is down.
 */
#include "minigames/birdfly/BirdFlyRules.h"

#include "minigames/shell/PlayField.h"

namespace sweetshop::birdfly {
namespace {

using Kind = BirdFlyElement::Kind;
using enum BirdFlyElement::Kind;

constexpr float kWidth = kMiniGameSizeDevice.width;
constexpr float kHeight = kMiniGameSizeDevice.height;

// The distances beyond which each kind appears.
constexpr float kWhiteBalloonMark = 2000;
constexpr float kBlackBalloonMark = 3000;
constexpr float kDarkCloudMark = 5000;

// Of everything but a heart, only this much counts as a touch.
constexpr float kCoreShare = 0.7F;

int groupSize(Kind kind) {
  if (kind == kHeart) return createRandomInt(1, 2);
  return createRandomInt(2, kind == kBlackBalloon ? 3 : 5);
}

}  // namespace

// With a draw of 45 the group is hearts at a distance of 1500, white balloons at 2500 and 4000,
// and black balloons at 6000.
Kind groupKind(float distance, int draw) {
  if (distance > kDarkCloudMark) {
    if (draw > 60) return kDarkCloud;
    if (draw > 40) return kBlackBalloon;
    return draw > 20 ? kWhiteBalloon : kHeart;
  }
  if (distance > kBlackBalloonMark) {
    if (draw > 50) return kBlackBalloon;
    return draw > 25 ? kWhiteBalloon : kHeart;
  }
  return distance > kWhiteBalloonMark && draw > 40 ? kWhiteBalloon : kHeart;
}

// ceiling() reads sizes_, so sizes_ must stay declared before bird_.
BirdFlyRules::BirdFlyRules(const Sizes& sizes) : sizes_(sizes), bird_(sizes.body, ceiling()) {}

float BirdFlyRules::ceiling() const { return sizes_.windowHeight - kHudHeight; }

Size BirdFlyRules::sizeOf(Kind kind) const {
  if (kind == kHeart) return sizes_.heart;
  return kind == kDarkCloud ? sizes_.darkCloud : sizes_.balloon;
}

void BirdFlyRules::start() {
  bird_.start();
  startOffset_ = scroll();
  // The bird may have glided on before this, so the first mark moves along with the window. It is
  // added to, so a second call would shift it again.
  nextGroupX_ += startOffset_;
}

std::vector<BirdFlyElement> BirdFlyRules::step() {
  if (isFlying() && bird_.position().x > nextGroupX_) addGroup();
  bird_.step();
  if (!isFlying()) return {};

  clock_.tick();
  if (clock_.isUp()) bird_.tire();
  score_ = 2 * static_cast<int>(distance() / 10);
  return stepElements();
}

void BirdFlyRules::addGroup() {
  const Kind kind = groupKind(distance(), createRandomInt(1, 99));
  // The bird stands at 0.25 of the window's width, so this is at 1.05, just past the right edge.
  const float start = bird_.position().x + 0.8F * kWidth;
  for (int i = 0, count = groupSize(kind); i < count; ++i) {
    BirdFlyElement element{.id = elementsMade_++, .kind = kind};
    if (element.isBalloon()) element.risingSpeed = randomWhole(1, 3);
    element.position.x = start + static_cast<float>(i) * (randomWhole(30, 50) + sizeOf(kind).width);
    element.position.y = randomHeight(kind);
    elements_.push_back(element);
  }
  nextGroupX_ = elements_.back().position.x + randomWhole(150, 300);
}

float BirdFlyRules::randomHeight(Kind kind) const {
  const float top = ceiling() - sizeOf(kind).height;
  if (kind == kHeart) return randomWhole(0.35F * kHeight, top);
  return kind == kDarkCloud ? randomWhole(0.5F * kHeight, top) : randomWhole(0, 0.2F * kHeight);
}

std::vector<BirdFlyElement> BirdFlyRules::stepElements() {
  std::vector<BirdFlyElement> met;
  // Once the bird is stunned, nothing more is moved, met or removed, which is why the dark cloud
  // may stay without being met again.
  for (auto element = elements_.begin(); element != elements_.end() && !bird_.isStunned();) {
    if (element->position.x - scroll() < 1.4F * kWidth) element->position.y += element->risingSpeed;
    bool stays = element->position.x >= bird_.position().x - (kWidth + sizeOf(element->kind).width) / 2;
    if (touchesBird(*element)) {
      meet(element->kind);
      met.push_back(*element);
      stays = element->kind == kDarkCloud;
    }
    element = stays ? element + 1 : elements_.erase(element);
  }
  return met;
}

bool BirdFlyRules::touchesBird(const BirdFlyElement& element) const {
  // Both boxes shrink: widths of 100 and 40 touch when the centres are less than 49 apart, not 70.
  const float share = element.kind == kHeart ? 1 : kCoreShare;
  return overlap(Rect::around(bird_.position(), sizes_.body * share),
                 Rect::around(element.position, sizeOf(element.kind) * share));
}

void BirdFlyRules::meet(Kind kind) {
  switch (kind) {
    case kHeart:
      clock_.addSeconds(3);
      break;
    case kWhiteBalloon:
      bird_.toss();
      clock_.addSeconds(1);
      break;
    case kBlackBalloon:
      bird_.toss();
      clock_.addSeconds(-3);
      break;
    case kDarkCloud:
      bird_.stun();
      break;
  }
}

}  // namespace sweetshop::birdfly
