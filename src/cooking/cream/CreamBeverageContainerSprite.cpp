/*
 * Moves the picture of a drink up and down behind a stencil, one unit a timer tick, to fill and
 * empty a container. The setters build on one another: setContainer() first, then setStencil(),
 * which takes the container's position, then setBeverage(), which hangs the drink in the clip.
 * Filling, blending in a second drink and drinking run on separate timers, and each reports its
 * end through the delegate. The height gained is kept in risen_, which lets the second drink carry
 * on where the first stopped.
 */
#include "cooking/cream/CreamBeverageContainerSprite.h"

#include <cmath>

#include "cooking/kit/Gesture.h"

namespace sweetshop {
namespace {

constexpr auto kBubble = "bz_yl_qp.png";
constexpr int kBubbleCount = 35;

constexpr auto kFillFirst = "fill first";
constexpr auto kFillSecond = "fill second";
constexpr auto kDrink = "drink";
constexpr float kTickSeconds = 0.02F;

constexpr float kBlendedOpacity = 127.5F;

}  // namespace

void CreamBeverageContainerSprite::setContainer(std::string_view file) {
  setSize(pictureSize(file));
  container_ = place(this, file, {.at = kCentre, .z = 2, .visible = false});
}

void CreamBeverageContainerSprite::setStencil(std::string_view file) {
  Sprite* stencil = Sprite::create(file);
  clip_ = place(this, ClippingNode::create(stencil), {.points = container_->position(), .anchor = kCentre, .z = 1});
  clip_->setAlphaThreshold(0.05F);
  clip_->setSize(stencil->size());
  stencil->setPosition(clip_->size().centre());
}

void CreamBeverageContainerSprite::setBeverage(float y, std::string_view file, bool second) {
  startHeight_ = y;
  if (!second) {
    first_ = place(clip_, file, {.at = {0.5F, 0}, .points = {0, y}, .z = 1});
    setSize(first_->size());
  } else if (twoBeverages_) {
    // Starts transparent and at the first drink's height, so the first has to be set before it.
    second_ = place(clip_, file, {.at = {0.5F, 0}, .points = {0, first_->y()}, .z = 1, .opacity = 0});
    secondOpacity_ = 0;
  }
}

// A start at -200 and a full height of 100 make 300 ticks, which end at y 100 after about 6
// seconds.
float CreamBeverageContainerSprite::target() const { return fullHeight_ + std::abs(startHeight_); }

void CreamBeverageContainerSprite::startFillFirstBeverageInContainer() {
  // Begins at the bottom, unless the stop at half has already been made; then it goes on from
  // there.
  fillFirstFrom(stopsAtHalf_ && !firstHalfPending_ ? target() / 2 : 0);
}

void CreamBeverageContainerSprite::resumeToAll() { fillFirstFrom(target() / 2); }

void CreamBeverageContainerSprite::fillFirstFrom(float risen) {
  risen_ = risen;
  schedule(kFillFirst, kTickSeconds, [this] { fillFirst(); });
}

void CreamBeverageContainerSprite::fillFirst() {
  if (fillPaused_) return;
  first_->setY(startHeight_ + ++risen_);

  const bool toHalf = twoBeverages_ || (stopsAtHalf_ && firstHalfPending_);
  if (risen_ < (toHalf ? target() / 2 : target())) return;
  unschedule(kFillFirst);
  // Tested before toHalf, which is true here as well. risen_ keeps its value, since fillSecond()
  // goes on from it.
  if (twoBeverages_) {
    notify(delegate_.endToFirstBeverageFillIn);
  } else if (toHalf) {
    risen_ = target() / 2;
    firstHalfPending_ = false;
    notify(delegate_.pauseToHalfCoffee);
  } else {
    risen_ = 0;
    notify(delegate_.didAllBeverageFillInComplete);
  }
}

void CreamBeverageContainerSprite::startFillSecendBeverageInContainer() {
  if (second_) schedule(kFillSecond, kTickSeconds, [this] { fillSecond(); });
}

void CreamBeverageContainerSprite::fillSecond() {
  if (fillPaused_) return;
  first_->setY(startHeight_ + ++risen_);
  second_->setY(first_->y());
  // With a target of 300 the 150 ticks of this half add 0.85 each and reach 127.5. The sum keeps
  // its fraction, and only the sprites get whole numbers.
  secondOpacity_ += kBlendedOpacity / (target() / 2);
  first_->setOpacity(static_cast<int>(kOpaque - secondOpacity_));
  second_->setOpacity(static_cast<int>(secondOpacity_));

  if (risen_ < target()) return;
  unschedule(kFillSecond);
  risen_ = 0;
  notify(delegate_.endToSecendBeverageFillIn);
}

void CreamBeverageContainerSprite::startDrinkingAction() {
  schedule(kDrink, kTickSeconds, [this] { drink(); });
}

void CreamBeverageContainerSprite::drink() {
  if (drinkingPaused_) return;
  first_->setY(first_->y() - 1);
  if (second_) second_->setY(second_->y() - 1);
  sinkGarnish();

  // The tick that takes the drink below its start ends the drinking: with a start at -200 that is
  // y -201.
  if (first_->y() >= startHeight_) return;
  unschedule(kDrink);
  if (twoBeverages_) {
    first_->removeFromParent();
    if (second_) second_->removeFromParent();
  }
  notify(delegate_.endToDrinkBeverage);
}

void CreamBeverageContainerSprite::sinkGarnish() {
  const bool fades = ++sips_ % 2 == 0;  // Half a step of opacity a sip.
  for (int tag = kFirstGarnishTag; tag <= kLastGarnishTag; ++tag) {
    Node* garnish = childByTag(tag);
    if (!garnish) continue;
    garnish->setY(garnish->y() - 1);
    if (fades && garnish->opacity() > 1) garnish->setOpacity(garnish->opacity() - 1);
  }
  const Node* leader = childByTag(kFirstGarnishTag);
  // The first garnish decides for all: with a start at -200 and a height of 80, they go once it is
  // below -120.
  if (!leader || leader->y() >= startHeight_ + leader->height()) return;
  for (int tag = kFirstGarnishTag; tag <= kLastGarnishTag; ++tag) removeChildByTag(tag);
}

void CreamBeverageContainerSprite::startBubbleFloatAction() {
  for (int bubble = 0; bubble < kBubbleCount; ++bubble) addBubble();
}

void CreamBeverageContainerSprite::stopAllBubbleFloatAction() { first_->removeAllChildren(); }

// Each bubble is succeeded by another when it reaches the surface.
void CreamBeverageContainerSprite::addBubble() {
  // Adds up to ten to the random share, so a length of 100 gives 0 to 110.
  const auto within = [](float length) {
    const float along = randomUnit() * length;
    return std::floor(along + randomUnit() * 10);
  };
  const Vec2 start{within(first_->width()), within(0.2F * first_->height())};
  Sprite* bubble = place(first_, kBubble, {.points = start, .scale = randomUnit()});
  const float chance[] = {randomUnit(), randomUnit(), randomUnit(), randomUnit(), randomUnit()};
  // The successor is added once growing and rising are both over but before the fade, so a fading
  // bubble overlaps with its replacement.
  bubble->run(sequence(delay(chance[0]),
                       spawn(scaleTo(chance[1], chance[2]), moveTo(chance[3], {start.x, 0.975F * first_->height()})),
                       call([this] { addBubble(); }), fadeOut(chance[4]), removeSelf()));
}

}  // namespace sweetshop
