/*
 * Runs a bonus button that is locked behind a countdown and glows once the wait is over. The
 * wait's start and the number of bonuses taken live in the settings, and the time left is worked
 * out from them and the clock ten times a second, so it goes on while the game is closed.
 * CountDownAgain begins the next wait, and after ten bonuses the button hides itself on entry.
 */
#include "kit/engagement/LQBonusMenuItem.h"

#include <algorithm>

#include "engine/core/Notifications.h"
#include "engine/storage/Settings.h"
#include "game/state/StoredValues.h"
#include "kit/KrUtilities.h"
#include "kit/Motions.h"

namespace sweetshop {
namespace {

constexpr auto kPresent = "ui/bonus.png";
constexpr auto kGlow = "ui/b4.png";

constexpr auto kWaitStartKey = "SANDBOX_BONUS_PRE_SAVE_TIME";
constexpr int kBonusCount = 10;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

int now() { return static_cast<int>(static_cast<std::int64_t>(wallClock())); }

}  // namespace

LQBonusMenuItem::LQBonusMenuItem(MenuItemSpec spec)
    : MenuItem(std::move(spec)),
      present_(place(this, kPresent, {.z = 10})),
      countdown_(place(this, Label::create(" ", {.size = 12.5F, .color = kBlack, .box = {53, 13}}),
                       {.at = kCentre, .anchor = kTopCentre, .z = 10})) {}

int LQBonusMenuItem::bonusesTaken() { return settings().getInt(KrUtilities::kBonusCountKey); }

bool LQBonusMenuItem::isUsedUp() { return bonusesTaken() >= kBonusCount; }

// The first bonus takes an hour, each later one a day. The length follows the count, so raising
// the count also changes the wait.
int LQBonusMenuItem::waitLength() { return bonusesTaken() == 0 ? kHour : kDay; }

std::optional<int> LQBonusMenuItem::getLastTimeCountdown() {
  int start = settings().getInt(kWaitStartKey);
  // No wait has been stored yet, so the first one starts now and its end is announced.
  if (start <= 0) {
    start = now();
    store(kWaitStartKey, start);
    KrUtilities::sendLifeFullNotification(waitLength());
  }
  if (now() < start) return {};
  // With no bonus taken and 600 seconds gone, 3600 - 600 leaves 3000, shown as 00:50:00. A wait
  // long past stays at 0.
  return std::max(waitLength() - (now() - start), 0);
}

void LQBonusMenuItem::CountDownAgain() {
  store(kWaitStartKey, now());
  addToStored(KrUtilities::kBonusCountKey, 1);
  notifications().post(kBonusButtonRefresh);
}

std::string LQBonusMenuItem::formatlastTime(int seconds) {
  // Hours are not wrapped, so a full day reads 24:00:00.
  return format("%02d:%02d:%02d", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

void LQBonusMenuItem::onEnter() {
  if (isUsedUp()) {
    setVisible(false);
    // Returns before the timer is set, so a used-up button never refreshes.
    return;
  }
  refresh();
  schedule("refresh", 0.1F, [this] { refresh(); });
}

void LQBonusMenuItem::refresh() {
  const int left = getLastTimeCountdown().value_or(0);
  countdown_->setText(formatlastTime(left));
  setEnabled(left == 0);
}

void LQBonusMenuItem::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  countdown_->setVisible(!enabled);
  // While locked, the present stands on a point 3 below the centre and the countdown hangs from
  // the centre; once ready, the present moves to the middle.
  present_->setAnchor(enabled ? kCentre : kBottomCentre);
  present_->setPosition(size().centre() - Vec2{0, enabled ? 0.0F : 3.0F});
  if (!enabled) {
    discard(glow_);
  } else if (!glow_) {
    // Made only when there is none, as refresh comes here every tenth of a second and would pile
    // up glows.
    glow_ = place(this, kGlow, {.at = kCentre, .z = -1});
    glow_->run(glimmer(0.3F));
  }
}

}  // namespace sweetshop
