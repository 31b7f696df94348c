#pragma once

#include "game/state/CoinService.h"
#include "kit/KrUtilities.h"

namespace sweetshop {

// The mini-games' own names for the kit's helpers, and where their pictures lie.
namespace MiniGameUtil {

using KrUtilities::calculateFillScaleTimes;
using KrUtilities::calculateFitScaleTimes;
using KrUtilities::convertIntToString;
using KrUtilities::scaleLayerToLeftbottom;
using KrUtilities::scaleLayerToMiddleBottom;
using KrUtilities::scaleLayerToMiddleTop;
using KrUtilities::shouldShowHighRetinaImages;
using sweetshop::kGetCoinsNotificationKey;

constexpr bool isIpad() { return KrUtilities::isIpadShow(); }

// What the shop tells the mini-games about its coins.
void setTotalCoins(int coins);
void setWillShowCoins(bool show);
void setCoinsConvertValue(float value);

std::string getUICommonPath(std::string_view name);
std::string getGetJumpLadderPath(std::string_view name);
std::string getJumpPath(std::string_view name);
std::string getBirdFlyPath(std::string_view name);
std::string getBreakOutPath(std::string_view name);
std::string getFindDiffPath(std::string_view name);
std::string getCardMemoryPath(std::string_view name);
std::string getSortingPath(std::string_view name);
std::string getFishingPath(std::string_view name);
std::string getWhackBooPath(std::string_view name);

}  // namespace MiniGameUtil

// From `low` to `high`, both included, but never from below 0. `low` when it is the greater.
int createRandomInt(int low, int high);

// A speed or a distance on this device. There is one layout, so each keeps its design value.
constexpr float dynamicValue(float value) { return value; }

}  // namespace sweetshop
