/*
 * Draws a hall customer as a body that carries the lips and the order's bubble, so that both
 * follow when the body moves or changes size. A status decides which looping actions run on these
 * parts: setStatus jumps to it, and setStatusAnimated plays the change. Both note the status,
 * which the animated one compares to choose its way.
 */
#include "game/screens/hall/PeoplePortSprite.h"

namespace sweetshop {
namespace {

constexpr auto kBubble = "hall/hall_1.png";
// Sizes the order's place in the bubble.
constexpr auto kAnyGoods = "hall/hall_cake_1_2.png";

// The body grows, shrinks and turns about this point, not about the feet.
constexpr Vec2 kBodyPivot{0.5F, 0.7F};
constexpr float kBodyScale = 0.8F;
constexpr float kDistantScale = 0.5F;
constexpr float kThinkingSeconds = 2;

}  // namespace

std::string customerBodyPicture(int customer) { return format("hall/normal/ui_people%d.png", customer); }

std::string customerLipsPicture(int customer, int frame) {
  return format("hall/normal/ui_people%d_%d.png", customer, frame);
}

PeoplePortSprite::PeoplePortSprite(int customer)
    : closedLips_(customerLipsPicture(customer, 1)),
      openLips_(customerLipsPicture(customer, 2)),
      body_(place(this, customerBodyPicture(customer), {.anchor = kBodyPivot})),
      lips_(place(body_, closedLips_, {.at = {0.463F, 0.61F}, .z = 2})),
      bubble_(place(body_, kBubble, {.at = {0.75F, 0.8F}, .anchor = Vec2{0.28F, 0.3F}})),
      order_(place(bubble_, kAnyGoods, {.at = {0.45F, 0.67F}})) {
  setSize(body_->size());
  setAnchor(kBottomCentre);
  // Pivot lies on pivot, so at scale 1 the body would fill the sprite's box. At 0.8 a box 100 high
  // is filled from 14 to 94.
  body_->setPosition(size().at(kBodyPivot));
  setStatus(Status::kIdle);
}

void PeoplePortSprite::setLipFileNames(std::string closed, std::string open) {
  closedLips_ = std::move(closed);
  openLips_ = std::move(open);
}

void PeoplePortSprite::setStatus(Status status) {
  status_ = status;
  // The endless actions have to stop first, or they would go on changing the scales that are reset
  // below.
  for (Sprite* part : {body_.get(), lips_.get(), bubble_.get()}) part->stopAllActions();
  body_->setScale(kBodyScale);
  body_->setRotation(0);
  lips_->setVisible(!closedLips_.empty());
  if (!closedLips_.empty()) lips_->setTexture(closedLips_);
  bubble_->setScale(0);
  bubble_->setVisible(false);

  if (status != Status::kOrdering) return;
  talkAfter(kThinkingSeconds);
  // The bubble appears as the talking begins, both after two seconds.
  bubble_->run(sequence(delay(kThinkingSeconds), showSelf(), scaleTo(0.2F, 1), charactorAction1()));
}

void PeoplePortSprite::setStatusAnimated(Status status) {
  if (status == status_) {
    // Nothing to play, but the actions are restarted from the beginning.
    setStatus(status);
  } else if (status == Status::kIdle) {
    status_ = status;
    lips_->stopAllActions();
    bubble_->stopAllActions();
    // The customer steps back to the distant size once the bubble has closed at 0.5 seconds.
    body_->run(sequence(delay(0.5F), scaleTo(0.4F, kDistantScale)));
    bubble_->run(sequence(delay(0.2F), scaleTo(0.3F, 0), hideSelf()));
  } else {
    // Used as a reset that clears old actions and hides the bubble; the real status is set right
    // after it.
    setStatus(Status::kIdle);
    status_ = status;
    body_->setScale(kDistantScale);
    body_->run(scaleTo(0.5F, kBodyScale));
    talkAfter(0.7F);
    bubble_->run(sequence(delay(0.8F), showSelf(), easeBounceOut(scaleTo(0.7F, 1)), charactorAction1()));
  }
}

void PeoplePortSprite::talkAfter(float seconds) {
  if (ActionPtr talking = charactorAction3()) lips_->run(sequence(delay(seconds), std::move(talking)));
}

ActionPtr PeoplePortSprite::charactorAction1() {
  // One breath takes 4.4 seconds and ends at scale 1, where the next begins, so the loop has no
  // jump.
  return forever(sequence(scaleTo(1.1F, 1.1F), scaleTo(1.1F, 1), scaleTo(1.1F, 0.9F), scaleTo(1.1F, 1)));
}

ActionPtr PeoplePortSprite::charactorAction2() {
  return forever(sequence(rotateTo(1.4F, 5), rotateTo(1.4F, 0), rotateTo(1.4F, -5), rotateTo(1.4F, 0)));
}

ActionPtr PeoplePortSprite::charactorAction3() const {
  // Either name missing means no talking, and talkAfter then leaves the lips still.
  if (closedLips_.empty() || openLips_.empty()) return nullptr;
  return forever(animate({closedLips_, openLips_}, 0.3F));
}

}  // namespace sweetshop
