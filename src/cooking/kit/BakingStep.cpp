/*
 * Drives a step from the oven's dial: addOven places the inside, the door and the timer, and wires
 * the timer's two callbacks. The first starts the subclass's bake, the second ends the ticking and
 * offers the next item.
 */
#include "cooking/kit/BakingStep.h"

#include "cooking/kit/MicroWaveSwitchSptrite.h"

namespace sweetshop {
namespace {

constexpr auto kOvenInside = "uiall/uiall_kxj.png";
constexpr auto kOvenDoor = "uiall/uiall_kxm.png";
constexpr auto kTimerSound = "sound/time_count.mp3";
constexpr auto kBellSound = "sound/oven_end.mp3";

enum Depth { kInsideDepth = 1, kFoodDepth, kDoorDepth, kDialDepth };

}  // namespace

Sprite* BakingStep::putInOven(std::string_view picture, int opacity) {
  return place(bottomLayer(), picture,
               {.at = kBottomCentre, .anchor = kBottomCentre, .z = kFoodDepth, .opacity = opacity});
}

void BakingStep::addOven(float doorSunk, float dialHeight) {
  place(bottomLayer(), kOvenInside, {.at = kBottomCentre, .anchor = kBottomCentre, .z = kInsideDepth});
  // Anchoring the door at doorSunk pushes that part of it under the window's edge: 0.2 of a door
  // 500 points high leaves 100 of them below.
  const Sprite* door =
      place(bottomLayer(), kOvenDoor, {.at = kBottomCentre, .anchor = Vec2{0.5F, doorSunk}, .z = kDoorDepth});
  auto* dial = place(bottomLayer(), MicroWaveSwitchSptrite::ovenTimer(),
                     {.at = kBottomCentre, .points = door->at(0, dialHeight), .z = kDialDepth});
  dial->setDelegate({.didStartRunning = [this] { didStartRunning(); }, .didStopRunnin = [this] { didStopRunnin(); }});
  showHint("move_micro_wave_switch2");
}

void BakingStep::didStartRunning() {
  hideHint();
  loops().playOnce(kSwitchOnSound);
  // Goes on until didStopRunnin stops it by the same name.
  loops().play(kTimerSound);
  bake();
}

void BakingStep::didStopRunnin() {
  loops().playOnce(kBellSound);
  loops().stop(kTimerSound);
  run(after(0.5F, [this] { showNextItem(); }));
}

}  // namespace sweetshop
