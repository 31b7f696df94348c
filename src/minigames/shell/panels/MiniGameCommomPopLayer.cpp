/*
 * Shows a board that offers the mini-games for a prize. `scene` records the prize in the shared
 * service before it builds the panel, so the panel itself takes no prize and later screens can
 * find it there.
 */
#include "minigames/shell/panels/MiniGameCommomPopLayer.h"

#include "minigames/shell/CommonParts.h"
#include "minigames/shell/MiniGameMainPage.h"

namespace sweetshop {
namespace {

using namespace shell;

constexpr auto kBoard = "mb1.png";
constexpr ButtonPictures kPlayButton{"win1.png", "win2.png"};

}  // namespace

Scene* MiniGameCommomPopLayer::scene(MiniGamePropInfo* prop) {
  miniGameService().setProp(prop);
  return Scene::with(make<MiniGameCommomPopLayer>());
}

MiniGameCommomPopLayer::MiniGameCommomPopLayer() {
  dim();
  Sprite* board = showBoard(kBoard);
  placeButton(board, kPlayButton, {.at = {0.5F, 0.35F}}, [this] { UseThisProp(); });
  placeButton(board, kCloseButton, {.at = kTopRight, .anchor = kTopRight}, [this] { ClosePopLayer(); });
}

void MiniGameCommomPopLayer::UseThisProp() {
  // `dismiss` is false once the panel has gone, so a second tap opens no second page.
  if (dismiss()) stage().push(MiniGameMainPage::scene(4, true));
}

}  // namespace sweetshop
