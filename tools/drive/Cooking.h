#pragma once

#include "drive/Player.h"

// The gestures of the cooking steps, one by one: each waits until the game asks for it, and returns when it has worked.
// A routine waits for nothing that a child may have done already: it cooks by cues.
namespace sweetshop::drive {

// The container that shows the tilt arrow starts to pour.
void pourByTilt(Player& player);
void pourByTap(Player& player);
// The shaker that shows its arrows starts to sprinkle.
void shake(Player& player);
// Turns the dial past its maximum and lets go.
void turnDial(Player& player);

// At the mixing bowl.
void dropEggAndButter(Player& player);
void stirUntilDone(Player& player);

// The title bar's next button is in sight.
Condition stepIsDone(Player& player);
// Waits for that button, and leaves by it.
void goToNextStep(Player& player);

// Of those that match, what a child can pick up and move.
Query draggable(const Query& query);

// What a step shows when it wants something of a child, and one go at it. The step is looked at again after each.
struct Cue {
  Query sign;
  std::function<void(Player& player, const Seen& sign)> answer;
};

// Answers the first cue in sight, again and again, until `done`. It gives up when none has shown for a while.
void answerUntil(Player& player, const std::vector<Cue>& cues, const Condition& done, const std::string& what);

// Does whatever the step shows that it wants, in the order that it comes, until the step is done; then goes to the
// next step. So it plays on from wherever a child left off. The kitchen's cues come first: a container that shows the
// tilt arrow pours, by a tilt and by a tap in turn; a shaker that shows its arrows is shaken; the egg and the butter
// go into the bowl; the dial whose arrow shows is turned; and the spoon stirs. Then the step's own.
void cook(Player& player, const std::vector<Cue>& own = {});

}  // namespace sweetshop::drive
