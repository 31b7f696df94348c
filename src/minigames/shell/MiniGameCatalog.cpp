/*
 * Keeps the list that the games add themselves to and answers the shell's questions from it. A
 * MiniGameRegistration copies its listing in, and scenes are then looked up by either of a game's
 * two numbers. Goals come from a separate fixed table, so a game can be listed without having any.
 */
#include "minigames/shell/MiniGameCatalog.h"

#include <algorithm>
#include <array>

#include "minigames/shell/MiniGameSharedService.h"

namespace sweetshop {
namespace {

// The position is the id less one, so the order of the rows matters: id 4 reads the fourth row,
// with target 5500.
constexpr std::array<MiniGameGoals, 8> kGoals{{
    {.target = 40, .fullRewardScore = 120, .needLevel = 1},
    {.target = 50, .fullRewardScore = 20000, .needLevel = 3},
    {.target = 80, .fullRewardScore = 2500, .needLevel = 5},
    {.target = 5500, .fullRewardScore = 100, .needLevel = 6},
    {.target = 10000, .fullRewardScore = 20000, .needLevel = 7},
    {.target = 1300, .fullRewardScore = 2500, .needLevel = 8},
    {.target = 70, .fullRewardScore = 80, .needLevel = 9},
    {.target = 80, .fullRewardScore = 100, .needLevel = 10},
}};

// Reached through a function because registrations run during static initialisation, whose order
// across source files is not fixed.
std::vector<MiniGameListing>& listings() { return immortal<std::vector<MiniGameListing>>(); }

// An empty number equals no int, so a game that lacks this numbering is passed over. If two games
// share a number, the first one registered wins.
Scene* sceneBy(std::optional<int> MiniGameListing::*numbering, int number) {
  for (const MiniGameListing& listing : listings()) {
    if (listing.*numbering == number) return listing.scene();
  }
  return nullptr;
}

}  // namespace

MiniGameRegistration::MiniGameRegistration(const MiniGameListing& listing) { listings().push_back(listing); }

std::vector<int> listedMiniGames() {
  std::vector<int> ids;
  for (const MiniGameListing& listing : listings()) {
    if (listing.id) ids.push_back(*listing.id);
  }
  std::ranges::sort(ids);
  return ids;
}

Scene* miniGameScene(int id) { return sceneBy(&MiniGameListing::id, id); }

Scene* restartedMiniGameScene(int restartId) { return sceneBy(&MiniGameListing::restartId, restartId); }

void chooseMiniGame(int id) {
  globle_GameId = id;
  // An id without goals sets the target to 0 rather than keeping the previous game's.
  targetScore = miniGameGoals(id).value_or(MiniGameGoals{}).target;
}

std::optional<MiniGameGoals> miniGameGoals(int id) {
  if (id < 1 || id > std::ssize(kGoals)) return std::nullopt;
  return kGoals[id - 1];
}

int miniGameReward(int score, float fullRewardScore) {
  constexpr int kFullReward = MiniGameSharedService::getMaxCoins();
  const auto points = static_cast<float>(std::max(score, 0));
  // A score of 60 against a full score of 120 pays half of kFullReward; anything above 120 is held
  // at the whole of it.
  return points > fullRewardScore ? kFullReward : static_cast<int>(kFullReward / fullRewardScore * points);
}

}  // namespace sweetshop
