/*
 * Builds the paths of the mini-games' pictures, writes the shop's coin facts into the mini-games'
 * settings, and draws whole random numbers. Each path function differs only in the folder that it
 * hands to `pathIn`, and the coin setters all go through the shared settings service.
 */
#include "minigames/shell/MiniGameUtil.h"

#include <algorithm>

#include "minigames/shell/MiniGameSharedService.h"

namespace sweetshop {
namespace MiniGameUtil {
namespace {

// The name is appended as it is, extension included: "Jump" and "a.png" give
// "MiniGames/Jump/a.png".
std::string pathIn(const std::string& folder, std::string_view name) {
  return ("MiniGames/" + folder + '/').append(name);
}

}  // namespace

void setTotalCoins(int coins) { miniGameService().setIntegerForKey("MY_COINS", coins); }
void setWillShowCoins(bool show) { miniGameService().setBoolForKey("WillShowCoins", show); }
void setCoinsConvertValue(float value) { miniGameService().setFloatForKey("CoinsConvertValue", value); }

std::string getUICommonPath(std::string_view name) { return pathIn("UICommon", name); }
std::string getGetJumpLadderPath(std::string_view name) { return pathIn("JumpLadder", name); }
std::string getJumpPath(std::string_view name) { return pathIn("Jump", name); }
std::string getBirdFlyPath(std::string_view name) { return pathIn("BirdFly", name); }
std::string getBreakOutPath(std::string_view name) { return pathIn("BreakOut", name); }
std::string getFindDiffPath(std::string_view name) { return pathIn("FindDifferences", name); }
std::string getCardMemoryPath(std::string_view name) { return pathIn("CardMemory", name); }
std::string getSortingPath(std::string_view name) { return pathIn("Sorting", name); }
std::string getFishingPath(std::string_view name) { return pathIn("Fishing", name); }
std::string getWhackBooPath(std::string_view name) { return pathIn("WhackBoo", name); }

}  // namespace MiniGameUtil

// The order is tested before `low` is raised to 0. So -3 and 5 draw from 0 to 5, while an empty
// range such as 0 to -1 gives 0 without asking `randomInt`.
int createRandomInt(int low, int high) { return low > high ? low : randomInt(std::max(low, 0), high); }

}  // namespace sweetshop
