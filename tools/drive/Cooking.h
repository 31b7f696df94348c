#pragma once

#include "drive/Player.h"

// The gestures of the cooking steps. Each waits until the game asks for it, and returns when it has worked.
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

}  // namespace sweetshop::drive
