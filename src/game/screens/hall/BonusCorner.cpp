/*
 * Keeps two menu items on the same spot and shows at most one of them. showOffer makes that
 * choice, preferring the video; a scheduled check repeats it until a video is ready and then
 * stops. A tap on the video starts the check again. Separately, a bonus notification, observed
 * between onEnter and onExit, disables the bonus item and refreshes the opener's counters.
 */
#include "game/screens/hall/BonusCorner.h"

#include "bridge/PXSpread.h"
#include "kit/KrUtilities.h"
#include "kit/engagement/LQ_BonusLayer.h"

namespace sweetshop {
namespace {

constexpr auto kBonusDue = "ui/b1.png";
constexpr auto kBonusPressed = "ui/b2.png";
constexpr auto kBonusWaiting = "ui/b3.png";
constexpr auto kVideo = "ui/b5.png";
constexpr auto kVideoPressed = "ui/b6.png";

constexpr auto kVideoWatch = "watch for a video";

}  // namespace

BonusCorner::BonusCorner(Callback refreshCounters) : refreshCounters_(std::move(refreshCounters)) {
  bonusItem_ = LQBonusMenuItem::create(
      {.normal = kBonusDue, .selected = kBonusPressed, .disabled = kBonusWaiting, .onTap = showBonusLayer});
  // The item is moved in from the corner by half its own width and up by 0.4 of its height: at 100
  // by 50 that is 50 left and 20 up.
  place(this, bonusItem_, {.at = kBottomRight, .points = bonusItem_->at(-0.5F, 0.4F)});
  videoItem_ = MenuItem::create({.normal = kVideo, .selected = kVideoPressed, .onTap = [this] { onVideoClick(); }});
  place(this, videoItem_, {.points = bonusItem_->position()});
  showOffer();
}

void BonusCorner::showBonusLayer() {
  audio().playEffect("sub_button.wav");
  // Added to the running scene and not to this menu, which lets the method be static and serve
  // callers without a corner.
  stage().runningScene()->addChild(LQ_BonusLayer::create(), 50);
}

void BonusCorner::onEnter() {
  observe(kBonusButtonRefresh, [this] { bonusButtonRefresh(); });
  watchForVideo();
}

// Pairs with observe in onEnter. The observer captures this, so it must not outlive the corner's
// time on stage.
void BonusCorner::onExit() { unobserve(kBonusButtonRefresh); }

bool BonusCorner::showOffer() {
  const bool video = PXSpread::isCBVideoReady();
  videoItem_->setVisible(video);
  bonusItem_->setVisible(!video && !LQBonusMenuItem::isUsedUp());
  return video;
}

void BonusCorner::watchForVideo() {
  schedule(kVideoWatch, 3, [this] {
    // Once the video shows there is nothing left to wait for, so the check ends itself by name.
    if (showOffer()) unschedule(kVideoWatch);
  });
}

void BonusCorner::onVideoClick() {
  PXSpread::showCBVideo();
  // The check stopped when this video was found, so without a new one the corner would not learn
  // whether another is ready.
  watchForVideo();
}

void BonusCorner::bonusButtonRefresh() {
  // Disabling switches the item to its waiting picture; when the bonuses are used up, both items
  // are hidden instead.
  bonusItem_->setEnabled(false);
  if (LQBonusMenuItem::isUsedUp()) {
    bonusItem_->setVisible(false);
    videoItem_->setVisible(false);
  }
  KrUtilities::sendLifeFullNotification(LQBonusMenuItem::waitLength());
  refreshCounters_();
}

}  // namespace sweetshop
