/*
 * Shows the rules of the chosen game and starts it. The game comes from globle_GameId, so
 * chooseMiniGame() has to run before scene(). The id is kept from then on and picks the name
 * picture, the rules picture and the scene that the start button opens.
 */
#include "minigames/shell/MiniGameReminder.h"

#include <algorithm>

#include "kit/Navigation.h"
#include "minigames/shell/CommonParts.h"
#include "minigames/shell/MiniGameCatalog.h"
#include "minigames/shell/MiniGameSharedService.h"

namespace sweetshop {
namespace {

using namespace shell;

constexpr auto kBackground = "tsbg.png";
constexpr auto kNamePlate = "gamenamebar.png";
constexpr auto kRulesBoard = "tsbar.png";
constexpr ButtonPictures kStartButton{"start.png", "start1.png"};

}  // namespace

Scene* MiniGameReminder::scene(int /*id*/) {
  auto* rules = make<MiniGameReminder>();
  // rules is null when init() has turned the id down, so topLayer_ must not be read before this
  // check.
  return rules ? pageScene(kBackground, rules, rules->topLayer_) : nullptr;
}

bool MiniGameReminder::init() {
  gameId_ = globle_GameId;
  // Checked before anything is built, so start() only ever looks up an id that was listed.
  if (std::ranges::count(listedMiniGames(), gameId_) == 0) return false;

  topLayer_ = createTopLayer();
  Sprite* bar = placeBar(topLayer_, kPageBar, 5);
  Sprite* plate = placePicture(bar, kNamePlate, {.at = kCentreLeft, .anchor = kCentreLeft});
  placePicture(plate, format("name%d.png", gameId_), {.at = kCentre});
  placeButton(bar, kStartButton, {.at = kCentreRight, .anchor = kCentreRight}, [this] { start(); });

  Sprite* board = placePicture(topLayer_, kRulesBoard, {.at = {0.5F, 0.45F}});
  placePicture(board, format("remind%d.png", gameId_), {.at = kCentre, .scale = 0.9F});
  return true;
}

void MiniGameReminder::start() {
  // The game replaces this page instead of covering it, so popping the game later leads back to
  // the scene below the rules. The click sounds only if leaveAfter() returns true.
  if (leaveAfter(this, 0.5F, [id = gameId_] { stage().replace(miniGameScene(id)); })) playClick();
}

}  // namespace sweetshop
