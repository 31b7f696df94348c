/*
 * Adds the wallpaper, title bar and coin bag that a shop screen may carry, and routes finished
 * videos and offer-wall rewards to them. The bar must be added before the bag, which is created
 * with it and relies on it.
 */
#include "game/screens/PlayScene.h"

#include "bridge/PXAD.h"
#include "bridge/PXSpread.h"
#include "engine/core/ClassName.h"
#include "kit/KrUtilities.h"

namespace sweetshop {

void PlayScene::addShopWall() {
  constexpr auto kWall = "ui/ui_tcbg.jpg";
  Sprite* wall = place(this, kWall, {.at = kCentre});
  wall->setScale(KrUtilities::calculateFillScaleTimes(wall->size()));
}

TitleBarLayer* PlayScene::addTitleBar(Node* parent, int z) {
  return titleBar_ = place(parent, TitleBarLayer::create(), {.z = z});
}

VideoGetCoin* PlayScene::addCoinBag(VideoGetCoin::Place place, Node* parent, int z) {
  coinBag_ = VideoGetCoin::create(place, titleBar_);
  parent->addChild(coinBag_, z);
  return coinBag_;
}

void PlayScene::onEnter() {
  KrIAPScene::onEnter();
  PXSpread::startGAIScreenForApp(className(*this));
  PXAD::showAD(false, true, 0);
}

void PlayScene::videoDismissNext(int type) {
  if (!coinBag_) return KrIAPScene::videoDismissNext(type);
  if (titleBar_->getIsGetCoin()) return coinBag_->videoDismiss(type);
  // The screen's own hook runs first, while the bag still stands; the bag is then hidden and its
  // return is timed.
  itemVideoFinished(type);
  coinBag_->videoDismissCallbackNocoins();
}

void PlayScene::didCloseRewardFromBee7Next(int value) {
  if (coinBag_) {
    coinBag_->didBee7Close(value);
  } else if (titleBar_) {
    titleBar_->reloadCoins(false);
  }
}

}  // namespace sweetshop
