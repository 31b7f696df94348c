/*
 * Shows the locked-game board with the level that the chosen game needs. The number is looked up
 * once, while the panel is built, so `globle_GameId` must be set before then.
 */
#include "minigames/shell/panels/MiniGameLevel.h"

#include "minigames/shell/CommonParts.h"
#include "minigames/shell/MiniGameCatalog.h"
#include "minigames/shell/MiniGameImageLabelSprite.h"
#include "minigames/shell/MiniGameSharedService.h"

namespace sweetshop {
namespace {

using namespace shell;

constexpr auto kBoard = "tanchukuang1.png";
constexpr auto kLockedGame = "lzi.png";
constexpr ButtonPictures kOkButton{"mok1.png", "mok2.png"};

}  // namespace

MiniGameLevel::MiniGameLevel() {
  // An id without goals gives an empty result, and the label then falls back to level 1.
  const auto goals = miniGameGoals(globle_GameId);
  dim();
  Sprite* board = showBoard(kBoard);
  placePicture(board, kLockedGame, {.at = {0.5F, 0.7F}});
  place(board, MiniGameImageLabelSprite::create(MiniGameImageLabelSprite::Digits::kLevel, goals ? goals->needLevel : 1),
        {.at = {0.64F, 0.39F}});
  placeButton(board, kOkButton, {.at = {0.5F, 0.2F}}, [this] { close(); });
}

}  // namespace sweetshop
