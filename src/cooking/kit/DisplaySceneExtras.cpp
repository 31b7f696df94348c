/*
 * Carries out the doodling, reward and replay operations on the nodes that init built, so init
 * must have succeeded first. For doodling, the background moves into the dish so that both can be
 * handled as one node, and didDoodleFinish takes back the dish and the drawing.
 */
#include "bridge/PXSpread.h"
#include "cooking/kit/DisplayScene.h"
#include "cooking/kit/LQMessageSprite.h"
#include "cooking/kit/Settlement.h"
#include "game/screens/StartScene.h"
#include "game/screens/dialogs/WarningPopLayer.h"
#include "game/state/GameService.h"
#include "kit/KrLanguages.h"
#include "kit/KrUtilities.h"
#include "kit/Motions.h"
#include "kit/Sounds.h"

// The operations of the display scene that no control is bound to.
namespace sweetshop {
namespace {

constexpr auto kConfetti = "pop.plist";
constexpr auto kFanfare = "sound/congratulation.mp3";

constexpr int kDoodleDepth = 100;
constexpr int kRewardDepth = 100;

}  // namespace

Node* DisplayScene::backgroundNode() {
  // It keeps its place and size in the window.
  background_->setPositionedByAnchor(true);
  background_->setPosition(dish_->toLocal(windowSize().centre()));
  // Dividing by the dish's scale cancels it: for a fill scale of 1.2 in a dish at 0.8, the
  // background gets 1.5 and still shows at 1.2.
  background_->setScale(KrUtilities::calculateFillScaleTimes() / dish_->scale());
  dish_->addChild(background_, -500);
  return dish_;
}

Node* DisplayScene::coverDoodleNode() {
  if (!doodle_) doodle_ = place(this, Node::create(), {.z = kDoodleDepth});
  return doodle_;
}

void DisplayScene::didDoodleFinish(Node* dish, Node* doodle) {
  if (dish != dish_) {
    addChild(dish, dish_->z());
    // The old dish is held by the returned reference until it has been removed. dish_ must already
    // name the new one when backgroundNode runs, or the background would go into the old.
    std::exchange(dish_, dish)->removeFromParent();
  }
  backgroundNode();
  doodle_ = place(this, doodle, {.points = dish->position(), .z = kDoodleDepth});
  particleEffect();
}

void DisplayScene::particleEffect() {
  audio().playEffect(kFanfare);
  placeParticles(buttons_, kConfetti, {.at = {0.5F, 0.4F}, .z = 10});
}

void DisplayScene::showRewardPoplayer() {
  WarningPopLayer* dialog = reward_.open(this, WarningPopLayer::create(), {.z = kRewardDepth});
  if (!dialog) return;
  dialog->setPicture(
      localized("Congratulations, you got %d coins", static_cast<int>(gameService().playingGoods().price)));
  dialog->onEitherButton([this] { popLayerClose(); });
}

void DisplayScene::popLayerClose() {
  playButtonSound();
  // To where other screens have their counters.
  if (reward_.close()) flyCoins(this, at(0.5F, 1), kRewardDepth);
}

void DisplayScene::replayClickCallBack() {
  leave(this, [] {
    playSubButtonSound();
    stage().replace(StartScene::scene(), fadeTransition(1));
  });
}

void DisplayScene::addToScreenClick() { PXSpread::addToScreen(); }

void DisplayScene::messageTextOut() {
  // Fades the bubble, where hideHint makes it vanish at once.
  if (hint_) hint_->fadeOut();
}

}  // namespace sweetshop
