/*
 * Builds the frame that cooking steps share from a StepPlan and handles the ways out of it. Taps
 * on the title bar lead to back, next or skip, which by default end in goBy, where the scene is
 * replaced. The shop is the exception: it is pushed on top, so the step stays beneath it. done_
 * turns true once, and from then on a skip is no longer recorded in the order.
 */
#include "cooking/kit/StepScene.h"

#include "cooking/kit/Gesture.h"
#include "game/screens/BuyCoinsScene.h"
#include "game/screens/dialogs/WarningPopLayer.h"
#include "game/state/CoinService.h"
#include "game/state/GameSharedService.h"
#include "kit/KrLanguages.h"
#include "kit/Sounds.h"
#include "kit/widgets/KrBgLayer.h"

namespace sweetshop {
namespace {

constexpr int kHintDepth = 21;
constexpr int kCoinAlertDepth = 2000;
constexpr int kSkipPrice = 2;
constexpr float kButtonSwapSeconds = 0.3F;

}  // namespace

bool StepScene::init() {
  if (!PlayScene::init()) return false;
  addChild(KrBgLayer::layerWithFile(plan_.background), -1);
  bottomLayer_ = addPinnedLayer(this, kBottomCentre);
  topLayer_ = addPinnedLayer(this, kTopCentre);
  loops_ = place(this, make<SoundLoops>());
  bindTitleBar(addTitleBar(this, kTitleBarDepth));
  addCoinBag(plan_.coinBagPlace, this, kCoinBagDepth);
  return true;
}

void StepScene::bindTitleBar(TitleBarLayer* bar) {
  bar->getLeftButton()->setVisible(true);
  bar->getLeftButton()->onTap([this] { preMenuClick(); });
  bar->getRightButton()->onTap([this] { nextMenuClick(); });
  // The skip callbacks are bound only when there is a key, which is why skipBtnCallBack can read
  // skipKey without testing it. Without a key, next is available from the start.
  if (plan_.skipKey) {
    bar->getNextButton()->on(ControlEvent::kDown, [this] { skipCallback(); });
    bar->setValueChangedSelector([this] { skipBtnCallBack(); });
  } else {
    bar->getSkipButton()->setVisible(false);
    bar->getRightButton()->setVisible(true);
  }
}

LQMessageSprite* StepScene::showHint(std::string_view key, std::optional<Vec2> where) {
  if (hint_) {
    hint_->setText(key);
    hint_->fadeIn();
  } else {
    hint_ = place(bottomLayer_, LQMessageSprite::spriteWithText(key),
                  {.at = kBottomRight, .anchor = kBottomRight, .z = kHintDepth});
  }
  // Without `where`, a reused bubble stays where an earlier call put it.
  if (where) {
    hint_->setAnchor(kCentre);
    hint_->setPosition(kSizeDevice.at(*where));
  }
  return hint_;
}

void StepScene::hideHint() {
  if (hint_) hint_->fadeOut();
}

void StepScene::showNextItem() {
  // The exchange sets done_ and answers its old value, so a second call does not restart the
  // animation.
  if (!std::exchange(done_, true)) swapSkipForNext();
}

void StepScene::swapSkipForNext() {
  Node* next = titleBar()->getRightButton();
  next->setVisible(true);
  next->setScale(0);
  // Next waits 0.3 seconds while skip shrinks, then grows for 0.3: the swap takes 0.6 seconds in
  // all.
  next->run(sequence(delay(kButtonSwapSeconds), scaleTo(kButtonSwapSeconds, 1)));
  titleBar()->getSkipButton()->run(scaleTo(kButtonSwapSeconds, 0));
}

Sprite* StepScene::addCounter(float sunk, int z) {
  // The anchor does the sinking: with `sunk` at 0.25, a quarter of the picture lies below the
  // layer's bottom edge.
  return place(bottomLayer_, kCounter, {.at = kBottomCentre, .anchor = Vec2{0.5F, sunk}, .z = z});
}

void StepScene::lowerSideButtons() {
  Node* miniGames = titleBar()->getDailyTaskButton();
  Node* moreGames = titleBar()->getMoreGamsButton();
  miniGames->setY(0.3F * height());
  moreGames->setPosition({miniGames->x(), miniGames->y() - moreGames->height()});
}

void StepScene::goBy(const WayOut& way, Transition (*slide)(float seconds)) {
  // The callback copies the scene maker and the transition, so it needs nothing from this step
  // when it runs after the wait. `slide` is only the default direction; the way's own slide comes
  // first.
  const Callback change = [scene = way.scene, transition = (way.slide ? way.slide : slide)(way.slideSeconds)] {
    stage().replace(scene(), transition);
  };
  // When leaving has already begun, a further tap ends here, before it can call onPress or change
  // the scene twice.
  if (!beginLeaving(this)) return;
  // This comes before the way's own sound, which it would otherwise cut off.
  audio().stopAllEffects();
  if (!way.sound.empty()) audio().playEffect(way.sound);
  notify(way.onPress);
  if (way.wait > 0) {
    enclosingScene()->run(after(way.wait, change));
  } else {
    change();
  }
}

void StepScene::skipBtnCallBack() {
  // Tested before the order is touched, so a skip that arrives while the step is being left is not
  // recorded.
  if (isLeaving(this)) return;
  // The confirmation may still be open when the step finishes under it; a step that was played is paid in full.
  if (!done_) order().skippedSteps[*plan_.skipKey] = true;
  if (plan_.skip) {
    goBy(*plan_.skip, &slideInFromRight);
  } else {
    // Goes through the virtual method, so a step that overrides what next does gets the same
    // behaviour on a skip.
    nextMenuClick();
  }
}

void StepScene::skipCallback() {
  // Exactly 2 coins are enough and leave 0; with 1 the alert opens and nothing is spent.
  if (coinService().getRemainCoins() < kSkipPrice) return showBuyCoinAlert(kSkipPrice);
  coinService().useCoins(kSkipPrice);
  titleBar()->reloadCoins(false);
  skipBtnCallBack();
}

void StepScene::showBuyCoinAlert(int coins) {
  auto* warning = coinAlert_.open(this, WarningPopLayer::create(), {.z = kCoinAlertDepth});
  // A null answer means that there is no new dialog to fill in.
  if (!warning) return;
  warning->setTitle(localized("No Enough Coins!"));
  warning->setPicture(localized("You Need %d Coins", coins));
  warning->getOKButton()->setVisible(false);

  Button* cancel = warning->getCancleButton();
  cancel->setVisible(true);
  cancel->onTap([this] { buyPopLayerClose(); });

  Button* getMore = warning->getIncreaseCoinsButton();
  getMore->setVisible(true);
  getMore->setX(getMore->parent()->width() / 2);
  getMore->onTap([this] { buyCoinsCallback(); });
}

void StepScene::buyPopLayerClose() {
  playButtonSound();
  coinAlert_.close();
}

void StepScene::buyCoinsCallback() {
  // Closed first, so the alert is not waiting when the player comes back from the shop.
  coinAlert_.close();
  leave(this, [] { stage().push(BuyCoinsScene::scene(), moveInFromBottom(0.3F)); });
}

}  // namespace sweetshop
