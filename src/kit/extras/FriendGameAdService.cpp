/*
 * Keeps an advertisement layer in the notification overlay and passes it each request together
 * with the game that the host currently names. The layer is looked up by tag every time, and a
 * show that finds none makes it, while a hide does not.
 */
#include "kit/extras/FriendGameAdService.h"

#include "bridge/PXSpread.h"
#include "kit/extras/FriendGameAdLayer.h"
#include "kit/popups/NotificationScene.h"

namespace sweetshop::lq {

void FriendGameAdService::showAD(bool show, ADPosition position) {
  const GameType game = getShowingGameType();
  NotificationScene* overlay = NotificationScene::getInstance();
  auto* layer = overlay->childByTag<FriendGameAdLayer>(layerTag_);
  if (!layer) {
    if (!show) return;
    layer = FriendGameAdLayer::create();
    layerTag_ = overlay->setNode(layer);
  }
  layer->showAD(show, game, position);
}

FriendGameAdService::GameType FriendGameAdService::getShowingGameType() {
  return static_cast<GameType>(PXSpread::getCurrentFriendGamesType());
}

}  // namespace sweetshop::lq
