#pragma once

#include "drive/Player.h"

// The gestures of the ice-cream cup.
namespace sweetshop::drive {

// At the mixer, in this order.
void addCreamJuiceAndSugar(Player& player);
void crackEggs(Player& player);
void addMilkAndVanillaAndSwitchOn(Player& player);

// Loads the piping bag at the machine, and lets go when the portion is at that point of the window.
void pipePortion(Player& player, Vec2 where);

}  // namespace sweetshop::drive
