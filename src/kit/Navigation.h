#pragma once

#include "engine/Engine.h"

// The first way out of a screen wins: from then until the screen is shown again it takes no input, and every other way
// out, a timer's too, does nothing. `screen` is any node of the screen.
//
//   leave(this, [] { stage().replace(HallScene::scene(), slideInFromRight(0.3F)); });
namespace sweetshop {

// Runs `go`, which must change the scene. False when the screen was already being left.
bool leave(Node* screen, const Callback& go);
bool leaveAfter(Node* screen, float seconds, Callback go);

// For a way out with steps of its own: whoever gets true must change the scene in the end.
bool beginLeaving(Node* screen);

bool isLeaving(Node* screen);

}  // namespace sweetshop
