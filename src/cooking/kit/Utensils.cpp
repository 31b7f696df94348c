/*
 * Slides utensils between their places and a point beyond the right edge of the window, and builds
 * an animation that plays a fixed number of times.
 */
#include "cooking/kit/Utensils.h"

#include "cooking/kit/Gesture.h"

namespace sweetshop {
namespace {

Vec2 parkingPlaceOf(const Node* utensil) { return {windowSize().width + utensil->width(), utensil->y()}; }

}  // namespace

void moveIn(Node* utensil, Callback onArrival, float seconds) {
  // The place is read before the node is parked, since the move has to end there.
  const Vec2 place = utensil->position();
  utensil->setPosition(parkingPlaceOf(utensil));
  utensil->run(sequence(moveTo(seconds, place), call([onArrival = std::move(onArrival)] { notify(onArrival); })));
}

ActionPtr moveOut(const Node* utensil, float seconds) { return moveTo(seconds, parkingPlaceOf(utensil)); }

ActionPtr flicker(const std::vector<std::string>& pictures, float secondsPerFrame, int cycles) {
  return repeat(cycles, animate(pictures, secondsPerFrame));
}

}  // namespace sweetshop
