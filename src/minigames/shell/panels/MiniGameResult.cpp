/*
 * Shows a finished game's score, best score and reward, and pays the reward on the way out. Quit
 * and Restart both wait until enough frames have passed, then go through `payAndLeaveFor`, which
 * pays, pops this panel and replaces the scene beneath it. They differ only in the scene that
 * follows.
 */
#include "minigames/shell/panels/MiniGameResult.h"

#include <algorithm>

#include "game/state/CoinService.h"
#include "kit/Navigation.h"
#include "minigames/shell/CommonParts.h"
#include "minigames/shell/MiniGameCatalog.h"
#include "minigames/shell/MiniGameImageLabelSprite.h"
#include "minigames/shell/MiniGameMainPage.h"
#include "minigames/shell/MiniGameSharedService.h"

namespace sweetshop {
namespace {

using namespace shell;
using Number = MiniGameImageLabelSprite;

constexpr auto kBoard = "gfbar.png";
constexpr auto kBestTitle = "hs.png";
constexpr auto kDiamond = "gem2.png";

// So that a child who is still tapping does not miss the result.
constexpr int kFramesBeforeLeaving = 32;

}  // namespace

// The game id is copied now, so a later change of `globle_GameId` does not alter what Restart
// opens. A negative reward counts as 0, so leaving never takes diamonds away.
MiniGameResult::MiniGameResult(int score, int reward, int best) : gameId_(globle_GameId), reward_(std::max(reward, 0)) {
  Sprite* board = showBoard(kBoard);
  placePicture(board, kScoreTitle, {.at = {0.5F, 0.82F}});
  place(board, Number::create(Number::Digits::kTime, score, Number::Alignment::kCentre), {.at = {0.5F, 0.72F}});
  placePicture(board, kBestTitle, {.at = {0.5F, 0.65F}});
  place(board, Number::create(Number::Digits::kTime, best, Number::Alignment::kCentre), {.at = {0.5F, 0.55F}});
  placePicture(board, kDiamond, {.at = {0.4F, 0.44F}});
  place(board, Number::create(Number::Digits::kDiamonds, reward_), {.at = {0.48F, 0.39F}});

  // The menu shrinks about the middle of its own window-sized area, which lifts the button onto the board.
  Menu* menu = place(board, Menu::create(), {.scale = 0.7F});
  place(menu, createButton(kQuitButton, [this] { Quit(); }), {.points = board->at(0.5F, -0.1F)});
  scheduleUpdate();
}

// `update` adds one per frame: at 31 a tap is still ignored, at 32 it counts.
bool MiniGameResult::isReady() const { return frames_ >= kFramesBeforeLeaving; }

void MiniGameResult::Quit() {
  if (isReady()) payAndLeaveFor([] { return MiniGameMainPage::scene(6, false); });
}

void MiniGameResult::Restart() {
  // The new game is built only when the panel is ready. If there is none for this id, nothing is
  // paid and the panel stays.
  if (Scene* game = isReady() ? restartedMiniGameScene(gameId_) : nullptr) payAndLeaveFor([game] { return game; });
}

// The pop takes this panel away, so that `replace` swaps the game under it. `next` is called after
// the payment, so a main page made there finds `getCoin` already set.
void MiniGameResult::payAndLeaveFor(const std::function<Scene*()>& next) {
  leave(this, [&] {
    playClick();
    upLoadData();
    stage().pop();
    stage().replace(next());
  });
}

// The coin service receives the diamonds themselves; `getCoin` only tells the main page how many
// came in, and is overwritten rather than added to.
void MiniGameResult::upLoadData() {
  coinService().addDiamonds(reward_);
  getCoin = reward_;
}

}  // namespace sweetshop
