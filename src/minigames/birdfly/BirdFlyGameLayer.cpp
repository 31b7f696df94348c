/*
 * Draws a flight that the rules decide. Each update steps the rules once, copies the bird's
 * position to its sprite, brings the element sprites in line with the rules' list, and then plays
 * sound and picture for what the bird met. Touches go the other way and just set whether the
 * player holds. The camera follows the bird sprite, so the layer works in world coordinates that
 * scroll past the window.
 */
#include "minigames/birdfly/BirdFlyGameLayer.h"

#include <array>

#include "minigames/birdfly/BirdFollow.h"
#include "minigames/shell/MiniGameUtil.h"
#include "minigames/shell/NumberedPictures.h"
#include "minigames/shell/PlaySounds.h"

namespace sweetshop::birdfly {
namespace {

using MiniGameUtil::getBirdFlyPath;
using Kind = BirdFlyElement::Kind;

constexpr auto kGrass = "qianjing.png";
constexpr auto kFlapping = "n%d.png";
constexpr auto kStunned = "n4.png";
constexpr auto kLightning = "dian%d.png";

// The grass is one sprite this long, and the camera's bounds end here too.
constexpr float kWorldLength = 10000 * kMiniGameSizeDevice.width;

enum Depth { kGrassDepth = -1, kElementDepth = 1, kBirdDepth };

struct Look {
  const char* picture = nullptr;
  const char* string = nullptr;
  const char* timeSign = nullptr;
  const char* sound = nullptr;
};

// The rows stand in the order of Kind, whose value is the index, so a new kind needs its row at
// the same place. The dark cloud has no time sign, and showMeeting returns before it would ask for
// one.
const Look& lookOf(Kind kind) {
  static constexpr std::array<Look, 4> kLooks{{
      {.picture = "xin.png", .timeSign = "add3.png", .sound = kMoreTimeSound},
      {.picture = "qiqiu1.png", .string = "xian1.png", .timeSign = "add1.png", .sound = kPopSound},
      {.picture = "qiqiu2.png", .string = "xian2.png", .timeSign = "reduce3.png", .sound = kBonkSound},
      {.picture = "wuyun.png", .sound = kBoomSound},
  }};
  return kLooks[static_cast<size_t>(kind)];
}

Size sizeOf(Kind kind) { return pictureSize(getBirdFlyPath(lookOf(kind).picture)); }

}  // namespace

// Sizes come from the pictures, so a new picture also changes what counts as a touch. Both
// balloons go by the white one's size.
BirdFlyGameLayer::BirdFlyGameLayer(Node* scenery)
    : rules_({.windowHeight = windowSize().height,
              .body = pictureSize(getBirdFlyPath(format(kFlapping, 1))),
              .heart = sizeOf(Kind::kHeart),
              .balloon = sizeOf(Kind::kWhiteBalloon),
              .darkCloud = sizeOf(Kind::kDarkCloud)}) {
  Sprite* grass = place(this, getBirdFlyPath(kGrass), {.anchor = kBottomLeft, .z = kGrassDepth});
  grass->setTextureRect({0, 0, kWorldLength, grass->height()});

  const auto flapping = numberedPictures(getBirdFlyPath(kFlapping), {1, 2, 3});
  bird_ = place(this, flapping.front(), {.points = rules_.bird().position(), .z = kBirdDepth});
  bird_->run(forever(animate(flapping, 0.1F)));

  setTouchEnabled(true);
  scheduleUpdate();
  runCamera(this, std::make_unique<BirdFollow>(bird_, kWorldLength, scenery));
}

void BirdFlyGameLayer::update(float /*seconds*/) {
  const std::vector<BirdFlyElement> met = rules_.step();
  bird_->setPosition(rules_.bird().position());
  if (rules_.isOver()) bird_->stopAllActions();
  elements_.show(rules_.elements(), [this](const BirdFlyElement& element) { return addElement(element); });
  // A met balloon or heart is already gone from the rules' list, so met holds copies.
  for (const BirdFlyElement& element : met) showMeeting(element);
}

Node* BirdFlyGameLayer::addElement(const BirdFlyElement& element) {
  const Look& look = lookOf(element.kind);
  Sprite* sprite = place(this, getBirdFlyPath(look.picture), {.z = kElementDepth});
  if (look.string) place(sprite, getBirdFlyPath(look.string), {.at = kBottomCentre, .anchor = kTopCentre, .z = -1});
  return sprite;
}

void BirdFlyGameLayer::showMeeting(const BirdFlyElement& element) {
  const Look& look = lookOf(element.kind);
  audio().playEffect(look.sound);
  if (element.kind == Kind::kDarkCloud) {
    showStun();
    return;
  }
  // Outside this layer, so that it does not scroll away.
  place(parent(), getBirdFlyPath(look.timeSign), {.points = toParent(toWorld(element.position)), .z = z()})
      ->run(sequence(moveBy(0.3F, {0, 60}), fadeOut(0.3F), removeSelf()));
}

void BirdFlyGameLayer::showStun() {
  // The flapping would otherwise put its own pictures back over the stunned one.
  bird_->stopAllActions();
  bird_->setPicture(getBirdFlyPath(kStunned));
  const auto flashes = numberedPictures(getBirdFlyPath(kLightning), {1, 2, 1, 2});
  place(this, flashes.front(), {.points = bird_->position(), .z = kBirdDepth})
      ->run(sequence(animate(flashes, 0.1F), fadeOut(0.2F), removeSelf()));
}

}  // namespace sweetshop::birdfly
