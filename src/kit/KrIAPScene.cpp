/*
 * Turns the host's reports of videos, offer walls and web games into coins, and shows the reward
 * and shortcut dialogs. A report is handled in two steps: the handler keeps its values in fields
 * and pays any coins at once, then a short timer posts the notifications and calls the matching
 * Next method, which subclasses may override. Both dialogs are opened on the parent through a slot
 * each, and the slot is also what closes them.
 */
#include "kit/KrIAPScene.h"

#include "bridge/PXSpread.h"
#include "engine/core/Notifications.h"
#include "game/state/CoinService.h"
#include "kit/Events.h"
#include "kit/engagement/MoreGamesButton.h"
#include "kit/popups/LQWarningPopLayer.h"
#include "kit/widgets/Digits.h"

namespace sweetshop {
namespace {

constexpr auto kRewardPlate = "extensions/adModule/dropPublic/ui_tkwz_3.png";
constexpr auto kRewardDigits = "extensions/adModule/dropPublic/ui_level_";
constexpr auto kRewardCoin = "extensions/adModule/dropCoin/ui_jbd.png";
constexpr auto kShortcutPanel = "ui/ui_tkt.png";
constexpr auto kShortcutClose = "ui/ui_gb.png";
constexpr auto kShortcutAdd = "ui/ui_btn_1.png";
constexpr auto kShortcutAddPressed = "ui/ui_btn_2.png";

constexpr auto kShortcutTimer = "offer shortcut";
constexpr int kShortcutPriority = -1128;
constexpr int kAdBarDepth = 5;
// Lets the game come back to life after the host's own screen before anything is shown.
constexpr float kRewardDelay = 0.1F;

// Types 0 and -1 end without coins, notifications or dialog. Any other type counts as rewarded
// even if it pays nothing: type 3 gives 0 coins but still posts and opens the dialog.
bool isRewarded(int videoType) { return videoType != 0 && videoType != -1; }

}  // namespace

bool KrIAPScene::init() {
  textures().purgeUnused();
  gCurIAP = this;
  adBarLayer_ = LqAdBarLayer::create();
  return true;
}

void KrIAPScene::onEnter() {
  // Set in init and again here, so a screen that is entered again after another one was current
  // takes its place back.
  gCurIAP = this;
  observe(events::kOfferShortcut, [this] { willShowAddToShortcut(); });
  // The bar becomes a sibling of this layer, not a child, so a timer adds it rather than onEnter
  // itself.
  if (LQGetKrIAPSceneUsingAdBarLayer() && adBarLayer_->getForceVisible()) {
    scheduleOnce("add ad bar", 0, [this] { addAdBarLayer(); });
  }
}

void KrIAPScene::onExit() {
  unobserve(events::kOfferShortcut);
  // An offer still waiting out its half second must not open over the screen that follows.
  unschedule(kShortcutTimer);
}

void KrIAPScene::addAdBarLayer() {
  // A bar that was added on an earlier entry still has its parent and is not added twice.
  if (adBarLayer_->parent()) return;
  parent()->addChild(adBarLayer_, kAdBarDepth);
  if (adBarLayer_->getForceVisible()) adBarLayer_->setVisible(true);
}

int KrIAPScene::coinsForVideo(int type) {
  switch (type) {
    case 1:
      return 50;
    case 2:
      return 10;
    default:
      return 0;
  }
}

Node* KrIAPScene::creatPicNum(int number) { return digitRow(kRewardDigits, number); }

void KrIAPScene::videoDismiss(int type) {
  videoType_ = type;
  if (!isRewarded(type)) return;
  // Coins are paid before the timer starts, so the balance is already right when kRewardPaid makes
  // listeners read it.
  if (const int coins = coinsForVideo(type)) coinService().addCoins(coins);
  scheduleOnce("video finished", kRewardDelay, [this] {
    notifications().post(events::kRewardPaid);
    // The dialog opens between the two notifications: whoever hears kDailyBonusFinished finds
    // videoDismissNext already done.
    videoDismissNext(videoType_);
    notifications().post(events::kDailyBonusFinished);
  });
}

void KrIAPScene::videoDismissNext(int type) {
  if (!isRewarded(type)) return;
  auto* panel = rewardDialog_.open(parent(), lq::LQWarningPopLayer::create(), {.size = size()});
  // Without a panel there is nothing to fill in; the coins have been paid by then.
  if (!panel) return;
  for (Button* button : {panel->getCancleButton(), panel->getOKButton()}) button->onTap([this] { popLayerClose(); });

  // Only a paying type gets the plate with digits and coin: type 1 shows 50, type 2 shows 10.
  if (const int coins = coinsForVideo(type)) {
    Sprite* plate = Sprite::create(kRewardPlate);
    place(plate, creatPicNum(coins), {.points = {70, 15}});
    place(plate, kRewardCoin, {.points = {140, 12.5F}});
    panel->setContentNode(plate);
  }
}

void KrIAPScene::receivedRewardFromBee7(int coins) {
  coinService().addCoins(coins);
  scheduleOnce("offer wall paid", kRewardDelay, [] { notifications().post(events::kRewardPaid); });
}

void KrIAPScene::didCloseRewardFromBee7(int value) {
  // This report pays nothing here. The value is only kept for the hook that runs after the delay.
  offerWallValue_ = value;
  scheduleOnce("offer wall closed", kRewardDelay, [this] { didCloseRewardFromBee7Next(offerWallValue_); });
}

void KrIAPScene::receivedRewardFromWebGameSuccessorFail(bool success, int coins) {
  webGameSucceeded_ = success;
  webGameCoins_ = coins;
  coinService().addCoins(coins);
  scheduleOnce("web game closed", kRewardDelay, [this] {
    notifications().post(events::kRewardPaid);
    receivedRewardFromWebGameNext(webGameSucceeded_, webGameCoins_);
  });
}

void KrIAPScene::showMoregamesLayer() {
  PXSpread::flurryLogEventForApp("click_cb_more_game");
  MoreGamesButton::toMore();
}

void KrIAPScene::willShowAddToShortcut() {
  // Checked before the wait, and showAddToShortcut checks again through the slot's answer, since
  // things may change in that half second.
  if (!shortcutPrompt_.isOpen()) scheduleOnce(kShortcutTimer, 0.5F, [this] { showAddToShortcut(); });
}

void KrIAPScene::showAddToShortcut() {
  Layer* prompt = shortcutPrompt_.open(parent(), Layer::create(), {.size = size()});
  if (!prompt) return;
  Sprite* panel = place(prompt, kShortcutPanel, {.at = kCentre});
  place(panel,
        Button::create(
            {.normal = kShortcutClose, .priority = kShortcutPriority, .onTap = [this] { closeAddToShortcut(); }}),
        {.at = {0.934F, 0.95F}});
  place(panel,
        Button::create({.normal = kShortcutAdd,
                        .pressed = kShortcutAddPressed,
                        .priority = kShortcutPriority,
                        .onTap = [this] { addToShortcut(); }}),
        {.at = {0.5F, 0.25F}});
}

void KrIAPScene::addToShortcut() {
  PXSpread::addToScreen();
  closeAddToShortcut();
}

}  // namespace sweetshop
