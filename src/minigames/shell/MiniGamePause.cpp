/*
 * Offers three ways on from a paused game, each worked by changing the stack of scenes. The paused
 * game lies directly beneath this scene, so resuming pops once, while restarting and quitting also
 * remove the game. The game's id is taken from globle_GameId when the page is made and is used
 * later to build the restarted game.
 */
#include "minigames/shell/MiniGamePause.h"

#include "kit/Layout.h"
#include "kit/Navigation.h"
#include "minigames/shell/CommonParts.h"
#include "minigames/shell/MiniGameCatalog.h"
#include "minigames/shell/MiniGameSharedService.h"

namespace sweetshop {
namespace {

using namespace shell;

constexpr auto kBackground = "gamebg.png";
constexpr auto kTitlePlate = "dbar.png";
constexpr auto kTitle = "pause.png";
constexpr auto kBoard = "pbar.png";
constexpr ButtonPictures kRestartButton{"re1.png", "re2.png"};

}  // namespace

Scene* MiniGamePause::scene() {
  auto* pause = make<MiniGamePause>();
  return pageScene(kBackground, pause, pause->topLayer_);
}

bool MiniGamePause::init() {
  gameId_ = globle_GameId;

  topLayer_ = createTopLayer();
  Sprite* bar = placeBar(topLayer_, kGameBar, 5);
  Sprite* plate = placePicture(bar, kTitlePlate, {.at = kBottomCentre});
  plate->setY(0.9F * plate->height());
  placePicture(plate, kTitle, {.at = kCentre});
  MenuItem* close = placeButton(bar, kCloseButton, {.at = kBottomRight, .anchor = kCentreRight}, [this] { resume(); });
  close->setY(0.85F * close->height());

  Sprite* board = placePicture(this, kBoard, {.points = kMiniGameSizeDevice.centre(), .z = 5});
  placeButton(board, kRestartButton, {.at = {0.5F, 0.65F}}, [this] { restart(); });
  placeButton(board, kQuitButton, {.at = {0.5F, 0.35F}}, [this] { quit(); });
  return true;
}

void MiniGamePause::resume() {
  if (leaveAfter(this, 0.5F, [] { stage().pop(); })) playClick();
}

void MiniGamePause::restart() {
  Scene* game = miniGameScene(gameId_);
  // The new game is built before anything is left, so if no game has this id the pause page simply
  // stays as it is.
  if (!game) return;
  leave(this, [game] {
    playClick();
    // The pause scene must go first: replace() then swaps the old game for the new one. Without
    // the pop it would swap out the pause scene and leave the old game underneath.
    stage().pop();
    stage().replace(game);
  });
}

void MiniGamePause::quit() {
  leave(this, [] {
    playClick();
    // The first pop removes the pause scene, the second the game, which uncovers the scene that
    // lay below it. ToResult() is not run, so no best score is saved.
    stage().pop();
    stage().pop();
  });
}

}  // namespace sweetshop
