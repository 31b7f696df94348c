/*
 * Announces the end of a game on a board that pops up from almost nothing, and hands over to the
 * delegate once its OK has dismissed the panel.
 */
#include "minigames/shell/panels/MiniGameGameOver.h"

#include "minigames/shell/CommonParts.h"

namespace sweetshop {
namespace {

using namespace shell;

constexpr auto kBoard = "newpannel.png";
constexpr auto kTitle = "gameOver.png";
constexpr auto kCheer = "newzi.png";
constexpr ButtonPictures kOkButton{"ok1.png", "ok2.png"};

}  // namespace

MiniGameGameOver::MiniGameGameOver(MiniGameGameOverDelegate* delegate) {
  dim();
  Sprite* board = placeInMiddle(kBoard);
  placePicture(board, kTitle, {.at = {0.5F, 0.8F}});
  placePicture(board, kCheer, {.at = {0.5F, 0.6F}});
  // The delegate is kept as a plain pointer, so it must live as long as this button can be tapped.
  placeButton(board, kOkButton, {.at = {0.5F, 0.3F}}, [this, delegate] {
    if (dismiss()) delegate->ToResult();
  });
  board->setScale(0.01F);
  board->run(sequence(delay(0.01F), scaleTo(0.3F, 1)));
}

}  // namespace sweetshop
