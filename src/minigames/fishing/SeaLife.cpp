/*
 * Gives the fish, shells and bubbles their lives. A Quarry goes through three phases in update:
 * live runs while it is free, then it follows the hook while the line has a catch, and when the
 * line lets go it flies to the boat and leaves. Fish and shells supply only their free life and
 * what they are worth. Since the line holds one catch at a time, hasCatch is enough to tell a
 * hooked creature when its own haul has ended.
 */
#include "minigames/fishing/SeaLife.h"

#include "minigames/shell/NumberedPictures.h"
#include "minigames/shell/PlayField.h"

namespace sweetshop::fishing {
namespace {

using MiniGameUtil::getFishingPath;

constexpr auto kFish = "y%d.png";
// Filled in twice: the first format turns it into y11_%d.png or y12_%d.png, and the frame numbers
// go in afterwards.
constexpr auto kSpecialFish = "y%d_%%d.png";
constexpr auto kShell = "beike%d.png";
constexpr auto kBubble = "pao.png";

constexpr Size kSea = kMiniGameSizeDevice;
constexpr int kFishKinds = 16;
constexpr int kSmallKinds = 5;
constexpr float kSpecialSpeed = 2.1F;
constexpr int kSmallFishPoints = 2;
constexpr int kBigFishPoints = 5;
constexpr int kShellPoints = 10;
// The same span as kShellFadeSeconds at 60 frames a second, so a shell opens when it has fully
// appeared.
constexpr int kShellFadeFrames = 90;
constexpr float kShellFadeSeconds = 1.5F;

float randomTenths(int low, int high) { return static_cast<float>(createRandomInt(low, high)) / 10; }

}  // namespace

Quarry::Quarry(std::string_view picture, Angler& angler, Callback gone)
    : Sprite(picture), angler_(angler), gone_(std::move(gone)) {
  scheduleUpdate();
}

void Quarry::update(float /*seconds*/) {
  if (!haul_) return live();
  if (angler_.line().hasCatch()) return setPosition(angler_.line().hook().position() - Vec2{0, haul_->belowHook});
  // Without this the landing would be started again in every frame.
  unscheduleUpdate();
  onLeavingHook();
  run(sequence(angler_.landing(haul_->endScale, haul_->points), call([this] { leave(); })));
}

bool Quarry::tryToBite(const Haul& haul) {
  if (angler_.tryToHook(*this, haul.reelSpeed)) haul_ = haul;
  return haul_.has_value();
}

void Quarry::leave() {
  // Runs first, because the callback is a member and removal may destroy this node.
  gone_();
  removeFromParent();
}

FishTag* FishTag::create(Angler& angler, bool special, Callback gone) {
  // The kind is drawn here because both the base's picture and small_ depend on it.
  return make<FishTag>(createRandomInt(1, kFishKinds), angler, special, std::move(gone));
}

FishTag::FishTag(int kind, Angler& angler, bool special, Callback gone)
    : Quarry(getFishingPath(format(kFish, kind)), angler, std::move(gone)),
      small_(kind <= kSmallKinds),
      special_(special),
      length_(width()) {
  const bool leftwards = createRandomInt(0, 9) < 5;
  // From 1 to 2, so a special fish at 2.1 outruns every other.
  const float pace = 1 + randomTenths(0, 10);
  speed_ = (special ? kSpecialSpeed : pace) * (leftwards ? -1.0F : 1.0F);
  setY(randomWhole(0.1F * kSea.height, kSeaLevel - 2 * height()));
  // From 1 to 1.5 lengths outside. It must stay below the 2 lengths at which live lets a fish go:
  // one of length 40 starts at most 60 outside and leaves at 80.
  const float beyondEdge = length_ * (1 + randomTenths(0, 5));
  setX(leftwards ? kSea.width + beyondEdge : -beyondEdge);
  setScaleX(leftwards ? 1 : -1);
  setAnchor({0.3F, 0.5F});

  if (!special) return;
  const auto frames = numberedPictures(getFishingPath(format(kSpecialFish, createRandomInt(11, 12))), {1, 2, 3, 4});
  setPicture(frames.front());
  run(forever(animate(frames, 0.1F)));
}

void FishTag::live() {
  setX(x() + speed_);
  if (x() < -2 * length_ || x() > kSea.width + 2 * length_) return leave();

  const Node& hook = angler().line().hook();
  if (!tryToBite({.points = small_ ? kSmallFishPoints : kBigFishPoints,
                  .reelSpeed = small_ ? 1 : 0.5F,
                  .belowHook = hook.height(),
                  .endScale = 0.1F})) {
    return;
  }
  // Undoes the mirroring of a fish that swam to the right, so that all hang the same way.
  setScaleX(1);
  setRotation(hook.rotation() + 90);
  stopAllActions();
  if (special_) angler().giveTimeBack(position());
}

ShellTag::ShellTag(Angler& angler, Callback gone)
    : Quarry(getFishingPath(format(kShell, 1)), angler, std::move(gone)),
      life_(createRandomInt(4, 6) * kStepsPerSecond) {
  setPosition({kSea.width * randomTenths(2, 8), 25 + kSea.height * randomUnit() / 10});
  Node::setOpacity(0);
  run(fadeIn(kShellFadeSeconds));
}

void ShellTag::live() {
  if (++age_ == life_) {
    stopAllActions();
    // Ends live, so a shell that is fading away can no longer be hooked.
    unscheduleUpdate();
    return run(sequence(fadeOut(kShellFadeSeconds), call([this] { leave(); })));
  }
  // Equality starts the animation once; the next line lets the shell be caught from this frame on.
  if (age_ == kShellFadeFrames) run(forever(animate(numberedPictures(getFishingPath(kShell), {1, 2, 3, 2, 1}), 0.5F)));
  if (age_ >= kShellFadeFrames) tryToBite({.points = kShellPoints, .endScale = 0.2F});
}

BubbleTag::BubbleTag() : Sprite(getFishingPath(kBubble)) {
  setPosition({kSea.width * randomTenths(2, 8), -height()});
  setScale(randomTenths(0, 10));
  run(forever(moveBy(0.5F, {0, 30 * (1 + randomTenths(0, 10))})));
  // With a height of 20 and a draw of 50 the bubble stops at 330 - 50 - 20 = 260.
  top_ = kSeaLevel - randomWhole(30, 100) - height();
  scheduleUpdate();
}

void BubbleTag::update(float /*seconds*/) {
  if (y() < top_) return;
  stopAllActions();
  unscheduleUpdate();
  run(sequence(fadeOut(1), removeSelf()));
}

}  // namespace sweetshop::fishing
