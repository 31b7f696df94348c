#pragma once

#include "drive/Screens.h"

// The autoplayer's way through the mini-games' shell, which every game shares.
namespace sweetshop::drive {

// The entry of a game, opened over the main page. A game with an id is opened as the chosen one. `playing` is called
// from the start of play, again and again with a step between, until the game is over; the reward is then collected.
Screen miniGame(std::string name, std::optional<int> id, Scene* (*scene)(), Routine playing);

// From the main page, through that game's rules, to its scene.
void enterMiniGame(Player& player, int id);
// Waits for the count-down, or taps the hand.
void startMiniGame(Player& player);
bool isMiniGameOver(Player& player);
// From the game-over panel to the result panel.
void showMiniGameResult(Player& player);
// From the game-over panel or the result panel to the main page.
void collectMiniGameReward(Player& player);

// A picture of the mini-games' common folder.
Query commonPicture(const std::string& name);

}  // namespace sweetshop::drive
