/*
 * Gives a step its bowl and the gestures around it: egg and butter dragged in, and a spoon that
 * stirs. The draggable sprites report their moves and their release, and the distance to the
 * bowl's centre decides what each report means. init has to place the bowl before anything is
 * offered, since start points and hit tests are taken from it. Dropped things are replaced by
 * pictures at the bowl's place, and stirring cross-fades two pictures until the step moves on.
 */
#include "cooking/kit/MixingStep.h"

#include "cooking/kit/Gesture.h"

namespace sweetshop {
namespace {

constexpr auto kSheet = "mudtorte/MakeMixture.plist";
constexpr auto kBowl = "cl_wan.png";
constexpr auto kEgg = "mudtorte/jl/cl_jdt.png";
constexpr auto kOpenEgg = "mudtorte/jl/cl_jdk.png";
constexpr auto kEggInBowl = "cl_mf_3.png";
constexpr auto kButter = "mudtorte/jl/cl_mf_2.png";
constexpr auto kSpoon = "mudtorte/jl/cl_jb.png";

constexpr Vec2 kEggHome = kSizeDevice.at(0.3F, 0.7F);
constexpr Vec2 kButterHome = kSizeDevice.at(0.7F, 0.7F);
constexpr float kEggAndButterSeconds = 0.4F;
constexpr int kDroppedDepth = 5;

// Butter and spoon grow to full size over the bowl.
constexpr float kAwayScale = 0.8F;

constexpr float kStirReach = 0.75F;  // Of the bowl's radius.
constexpr float kDegreesPerStir = 3;
constexpr int kOpacityPerStir = 2;
constexpr int kMixedBelowOpacity = 4;

}  // namespace

bool MixingStep::init() {
  if (!StepScene::init()) return false;
  spriteFrames().loadSheet(kSheet);
  bowl_ = place(bottomLayer(), kBowl, {.at = {0.5F, 0.3F}, .z = 1});
  return true;
}

Sprite* MixingStep::addToBowl(std::string_view picture, int z, int opacity) {
  return place(bottomLayer(), picture, {.points = bowl_->position(), .z = z, .opacity = opacity});
}

Pouring MixingStep::fromAbove(std::string picture, float pouringAngle, std::vector<std::string> stream,
                              Vec2 spout) const {
  // The stream is the container's child and turns with it. For a pouring angle of -90 it gets a
  // rotation of 90, so the two cancel out when the container is fully tipped.
  return {.picture = std::move(picture),
          .placement = {.at = {0.7F, 0}, .points = {0, bowl_->y() + 0.6F * bowl_->height()}, .z = kUtensilDepth},
          .pouringAngle = pouringAngle,
          .stream = {.frames = std::move(stream),
                     .placement = {.at = spout, .anchor = Vec2{0, 0.9F}, .z = -1, .rotation = -pouringAngle}}};
}

LQTouchableSprite* MixingStep::addDraggable(std::string_view picture, const Placement& placement) {
  auto* sprite = place(bottomLayer(), LQTouchableSprite::spriteWithFileName(picture), placement);
  // Touch stays off while the sprite moves in, as a drag would compete with the move for its
  // position. The caller switches it on at arrival.
  sprite->setTouchEnabled(false);
  return sprite;
}

bool MixingStep::isOverBowl(const Node* item, float reach) const {
  // This measures from the item's position, not from the edge of its picture, and needs an item in
  // the bottom layer like the bowl. For a bowl 400 wide, a reach of 1 means closer than 200 points
  // and 0.75 closer than 150.
  return distance(item->position(), bowl_->position()) < reach * bowl_->width() / 2;
}

void MixingStep::offerEggAndButter(EggAndButter plan) {
  eggAndButter_ = std::move(plan);
  // Both start the same distance to the right of their homes, so they keep their spacing on the
  // way. In a window 1000 wide with the egg's home at 300, the egg starts at 1000, the window's
  // edge, and the butter 700 points right of its own home.
  const Vec2 wayIn{windowSize().width - kEggHome.x, 0};

  auto* egg = addDraggable(kEgg, {.points = kEggHome + wayIn, .z = kUtensilDepth});
  const auto dragEgg = [this, egg] {
    // This is decided anew on each move, so an egg that opens only over the bowl closes again when
    // it is dragged away.
    egg->setTexture(!eggAndButter_.eggOpensOnlyOverBowl || isOverBowl(egg) ? kOpenEgg : kEgg);
  };
  egg->setDelegate({.didMoveSprite = dragEgg, .didEndMovingSprite = [this, egg] { dropEgg(egg); }});
  egg->run(moveTo(kEggAndButterSeconds, kEggHome));

  auto* butter = addDraggable(kButter, {.points = kButterHome + wayIn, .z = kUtensilDepth, .scale = kAwayScale});
  butter->setDelegate({.didMoveSprite = [this, butter] { butter->setScale(isOverBowl(butter) ? 1 : kAwayScale); },
                       .didEndMovingSprite = [this, butter] { dropButter(butter); }});
  // Both moves take equally long, so the end of the butter's move can release the egg as well.
  butter->run(sequence(moveTo(kEggAndButterSeconds, kButterHome), call([this, egg, butter] {
                         egg->setTouchEnabled(true);
                         butter->setTouchEnabled(true);
                         notify(eggAndButter_.onReady);
                       })));
}

void MixingStep::dropEgg(Sprite* egg) {
  if (!isOverBowl(egg)) {
    egg->setTexture(kEgg);
    return egg->setPosition(kEggHome);
  }
  egg->removeFromParent();
  eggInBowl_ = addToBowl(kEggInBowl, kDroppedDepth);
  onDroppedIn();
}

void MixingStep::dropButter(Sprite* butter) {
  // The scale needs no reset here: the last move outside the bowl has already set it to
  // kAwayScale.
  if (!isOverBowl(butter)) return butter->setPosition(kButterHome);
  butter->removeFromParent();
  butterInBowl_ = addToBowl(kButter, kDroppedDepth);
  onDroppedIn();
}

void MixingStep::onDroppedIn() {
  hideHint();
  // The first of the two to land finds the other still null, so onBothIn waits for the second,
  // whichever that is.
  if (eggInBowl_ && butterInBowl_) notify(eggAndButter_.onBothIn);
}

void MixingStep::offerSpoon(Sprite* unmixed, std::string_view mixture) {
  unmixed_ = unmixed;
  // The mixture starts out invisible on top of the bowl, and stir brings it up while the unmixed
  // picture fades.
  mixture_ = place(bowl_, mixture, {.at = kCentre, .opacity = 0});

  auto* spoon = addDraggable(kSpoon, {.points = bowl_->position() + bowl_->at(0, 0.5F),
                                      .anchor = Vec2{0.2F, 0.2F},
                                      .z = kUtensilDepth,
                                      .scale = kAwayScale});
  spoon->setDelegate(
      {.didMoveSprite = [this, spoon] { stir(spoon); }, .didEndMovingSprite = [this] { loops().pause(kStirSound); }});
  moveIn(spoon, [this, spoon] {
    spoon->setTouchEnabled(true);
    showHint("move_stir_stick");
  });
}

void MixingStep::stir(Sprite* spoon) {
  const bool inBowl = isOverBowl(spoon, kStirReach);
  spoon->setScale(inBowl ? 1 : kAwayScale);
  if (!inBowl) return loops().pause(kStirSound);

  loops().play(kStirSound);
  mixture_->setRotation(mixture_->rotation() + kDegreesPerStir);
  // Each move inside the reach is one stir. An unmixed picture that starts at an opacity of 255 is
  // at 3 after 126 stirs, and the next one finishes the step. Testing before subtracting keeps the
  // opacity from falling below 0.
  if (unmixed_->opacity() < kMixedBelowOpacity) return showNextItem();

  // The mixture has no opacity only until the first stir, so the hint is hidden just that once.
  if (mixture_->opacity() == 0) hideHint();
  mixture_->setOpacity(mixture_->opacity() + kOpacityPerStir);
  unmixed_->setRotation(unmixed_->rotation() + kDegreesPerStir);
  unmixed_->setOpacity(unmixed_->opacity() - kOpacityPerStir);
}

}  // namespace sweetshop
