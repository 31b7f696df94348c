#pragma once

#include "drive/Player.h"

// Choosing, decorating and eating, as every chain's last screens do them.
namespace sweetshop::drive {

// Taps that item of the bar, counted from the left, once the bar has come to rest. The first two are always free.
void pickFromBar(Player& player, size_t index = 1);
// Opens one of the four drawers, and taps that one of its twelve toppings. The first three are always free.
void pickTopping(Player& player, size_t category, size_t index);
// The order-finished pop-up is up: next was pressed already, maybe by a child.
bool isOrderSettled(Player& player);
// Presses next. Where that settles the order, it also closes the order-finished pop-up.
void confirmChoice(Player& player);

// Whole routines.
void playPicker(Player& player);
void playToppings(Player& player);
void playDisplay(Player& player);

}  // namespace sweetshop::drive
