/*
 * Plays a fixed scene in which a cup hops in, toppings fall onto it and guests join the dance. The
 * constructor builds the whole scene and starts its actions together, so the parts keep step
 * through delays worked out from the same constants, not by signalling each other. A timer and the
 * close button both finish in end(), which removes the modal and reports whether the scene was
 * watched to its end.
 */
#include "desktop/ui/VideoPause.h"

#include "kit/KrLanguages.h"
#include "kit/Motions.h"

namespace sweetshop::desktop {
namespace {

constexpr auto kKitchen = "desktop/pause_kitchen.jpg";
constexpr auto kRibbon = "desktop/pause_ribbon.png";
constexpr auto kRays = "desktop/pause_rays.png";
constexpr auto kCup = "desktop/pause_cup.png";
constexpr auto kLaughingCup = "desktop/pause_cup_laughing.png";
constexpr auto kTrack = "desktop/pause_track.png";
constexpr auto kFill = "desktop/pause_fill.png";
constexpr auto kGift = "desktop/pause_gift.png";
constexpr auto kCloseButton = "desktop/close";
constexpr auto kPlop = "sound/desktop_plop.mp3";
constexpr auto kFanfare = "sound/desktop_fanfare.mp3";

// Each lies on a canvas like the cup's, and falls onto it in turn.
constexpr const char* kLayers[] = {"desktop/pause_cream_1.png", "desktop/pause_cream_2.png",
                                   "desktop/pause_cream_3.png", "desktop/pause_sprinkles.png",
                                   "desktop/pause_berry.png"};

// x is the guest's resting place beside the middle of the counter; it comes from twice as far out.
struct Guest {
  const char* picture;
  float x;
};
constexpr Guest kGuests[] = {{"desktop/pause_strawberry.png", -118}, {"desktop/pause_cookie.png", 118}};

// In seconds.
constexpr float kLength = 10;
constexpr float kArrival = 1.2F;
constexpr float kBetweenLayers = 1;
constexpr float kFall = 0.55F;
// 1.2 + 1 * 5 = 6.2 seconds, which leaves 3.8 for the dance before kLength is up. Another layer
// would take a second from that.
constexpr float kFinished = kArrival + kBetweenLayers * std::size(kLayers);
constexpr float kHop = 0.55F;

constexpr float kCounterBelowCentre = 104;

ActionPtr squash() { return sequence(scaleTo(0.08F, 1.08F, 0.9F), easeBackOut(scaleTo(0.25F, 1))); }

ActionPtr hop(float height, float lean) {
  // The empty offset keeps the hop on the spot, and both parts last kHop, so the lean is complete
  // on landing.
  return spawn(jumpBy(kHop, {}, height, 1), easeSineInOut(rotateTo(kHop, lean)));
}

ActionPtr dance(float height) { return forever(sequence(hop(height, -7), hop(height, 7))); }

}  // namespace

VideoPause::VideoPause(std::function<void(bool)> onEnd) : onEnd_(std::move(onEnd)) {
  place(this, kKitchen, {.at = kCentre});
  Node* counter = place(this, Node::create(), {.at = kCentre, .points = {0, -kCounterBelowCentre}});
  addCupcake(counter);
  addGuests(counter);
  addProgress();

  Sprite* ribbon = place(this, kRibbon, {.at = kTopCentre, .points = {0, -38}});
  place(ribbon, Label::create(localized("desktop_pause"), {.size = 20, .outline = {kCocoa, 3.5F}, .box = {140, 28}}),
        {.at = kCentre, .points = {0, 5}});
  placeButton(this, kCloseButton, at(1, 1) - Vec2{28, 32}, [this] { dismiss(); });
  run(after(kLength, [this] { end(true); }));
}

void VideoPause::addCupcake(Node* counter) {
  Sprite* rays = place(counter, kRays, {.points = {0, 110}, .scale = 0});
  // Turning and growing are separate actions: the rays turn unseen at scale 0 until kFinished,
  // when they spring out.
  rays->run(forever(rotateBy(1, 30)));
  rays->run(sequence(delay(kFinished), easeBackOut(scaleTo(0.5F, 1))));

  Sprite* cup = place(counter, kCup, {.points = {-width() * 0.8F, 0}, .anchor = kBottomCentre});
  const auto laugh = [cup] {
    cup->setPicture(kLaughingCup);
    audio().playEffect(kFanfare);
  };
  // The cup lands on the counter's origin after 1.2 seconds and waits 5 more, so it laughs at 6.2,
  // together with the rays and the guests.
  cup->run(sequence(jumpTo(kArrival, {}, 30, 3), delay(kFinished - kArrival), call(laugh), dance(26)));

  const auto land = [cup] {
    cup->run(squash());
    audio().playEffect(kPlop);
  };
  float start = kArrival;
  for (const char* picture : kLayers) {
    // Layers start falling at 1.2, 2.2 and so on up to 5.2 seconds. The last lands at 5.75 and its
    // squash takes 0.33, so the cup is back at full scale before the dance begins at 6.2.
    place(cup, picture, {.points = {0, height()}, .anchor = kBottomLeft})
        ->run(sequence(delay(start), easeIn(2, moveTo(kFall, {})), call(land)));
    start += kBetweenLayers;
  }
}

void VideoPause::addGuests(Node* counter) {
  for (const Guest& guest : kGuests) {
    // The two hops take 1.1 seconds, so a start at 5.1 brings the guests to their places exactly
    // at kFinished.
    place(counter, guest.picture, {.points = {2 * guest.x, 0}, .anchor = kBottomCentre})
        ->run(sequence(delay(kFinished - 2 * kHop), jumpTo(2 * kHop, {guest.x, 0}, 24, 2), dance(40)));
  }
}

void VideoPause::addProgress() {
  Sprite* track = place(this, kTrack, {.at = kBottomCentre, .points = {-10, 36}});
  // Takes the same kLength as the timer in the constructor, so the bar is full when the pause
  // ends.
  place(track, ProgressBar::create(kFill), {.at = kCentre})->run(progress(kLength, 0, 100));
  place(track, kGift, {.at = kCentreRight, .points = {0, 4}})->run(pulse(0.5F, 1.12F));
}

void VideoPause::end(bool watched) {
  // The modal leaves the overlay first, so whatever the callback shows is not covered by it.
  // Emptying onEnd_ before the call means that a second end() reports nothing, even one made from
  // inside the callback.
  removeFromParent();
  if (onEnd_) std::exchange(onEnd_, nullptr)(watched);
}

}  // namespace sweetshop::desktop
