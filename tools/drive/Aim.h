#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

// Whether a tap goes where the eye says: each control that takes touches, touched where it is seen on top, must be
// what takes the touch.
namespace sweetshop::drive {

using namespace engine;

class Harness;

// A touch on what a child sees that reached something else, one in a control's touch area that did not reach it, or a
// pop-up that something of its screen stands above.
struct Stray {
  std::string screen;
  std::string window;  // As "640x960".
  std::string moment;
  Vec2 point;
  std::string aimed;     // What is seen there: its class and its picture or text.
  std::string answered;  // What took the touch, or what stands above the shade.
  std::string places;    // The boxes of both.

  std::string describe() const;
};

// A control that the check touched: named as a stray names it, with its box in the window.
struct Aimed {
  std::string control;
  Rect box;
  int points = 0;
};

struct AimReport {
  std::vector<Stray> strays;
  std::vector<Aimed> aimed;  // Each control once, over every moment checked.
};

// The state on show, as it is. Each control is touched at a few of its own opaque pixels that nothing drawn above
// covers, and at a few points of its touch area where no other control is seen and it is drawn plainly nearer than
// any other whose touch area is there too, which it must take; the touches go down and are taken away again, in a
// copy of the game, so that the game goes on untouched.
AimReport checkAim(Harness& harness, const std::string& moment);

// A digest of what decides where touches go: the visible nodes' places, looks and actions, who listens, and
// whether the scene is changing. The same digest, the same answers.
std::size_t stateOfTouches();
// Less: who listens, the controls that the check aims at, with the places of those that stand still, and whether the
// scene is changing. What is drawn beside them or over them, and where a moving one is, is left out.
std::size_t stateOfControls();

// At rest, then at the fullest of each beat, pulse or bounce that the next `seconds` show over a control: the game
// is watched that long to learn each movement's fullest, and checked when the movement is there again, in as long
// once more. Steps the game for twice `seconds`.
AimReport checkAimThroughBeats(Harness& harness, float seconds);

}  // namespace sweetshop::drive
