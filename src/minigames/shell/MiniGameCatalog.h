#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"

// What the shell knows of the games. It includes none of them: each makes itself known.
namespace sweetshop {

// A game has two numbers, and may lack either.
struct MiniGameListing {
  std::optional<int> id;         // On the main page and the rules and pause panels: its globle_GameId.
  std::optional<int> restartId;  // What the result panel's Restart knows it by.
  Scene* (*scene)() = nullptr;
};

// A game joins by defining one of these in its source file.
//
//   const MiniGameRegistration registration({.id = 2, .restartId = 5, .scene = MiniGameJumpScene::scene});
struct MiniGameRegistration {
  explicit MiniGameRegistration(const MiniGameListing& listing);
};

// The ids of the main page's games, in order.
std::vector<int> listedMiniGames();

// A new scene of the game with that number; null when no game has it.
Scene* miniGameScene(int id);
Scene* restartedMiniGameScene(int restartId);

// Sets globle_GameId and targetScore.
void chooseMiniGame(int id);

// What goes with a game id. Only 1 to 8 have any.
struct MiniGameGoals {
  int target = 0;
  float fullRewardScore = 0;
  int needLevel = 0;
};

std::optional<MiniGameGoals> miniGameGoals(int id);

// The diamonds for a score: their share of the full reward, rounded down.
int miniGameReward(int score, float fullRewardScore);

}  // namespace sweetshop
