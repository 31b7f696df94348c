/*
 * Puts off the work that follows a launch or a return by a fraction of a second, through named
 * timers on this node. The delayed methods are static and work on the settings, the notifications
 * and the shared configuration.
 */
#include "app/WeakListener.h"

#include "app/AppConfig.h"
#include "bridge/PXSpread.h"
#include "engine/core/Notifications.h"
#include "engine/storage/Settings.h"
#include "kit/Events.h"

namespace sweetshop {
namespace {

constexpr auto kStartCountKey = "PROJ_INIT_ON_START_NUM";
constexpr int kHighestStartCount = 1000;
constexpr int kStartsPerOffer = 3;
constexpr int kBriefAbsenceSeconds = 30;

std::int64_t now() { return static_cast<std::int64_t>(wallClock()); }

}  // namespace

void WeakListener::noteBackgroundTime() { backgroundTime_ = now(); }

void WeakListener::checkAndShowAddToShortcut() {
  // The time is 0 until the game first goes to the background, so a launch counts. An absence of
  // 30 s does not; one of 31 s does.
  if (now() - backgroundTime_ > kBriefAbsenceSeconds) scheduleOnce("count start", 0.3F, doCheckAndShowAddToShortcut);
}

void WeakListener::refreshConfigSoon() { scheduleOnce("refresh configuration", 0.4F, doRefreshConfig); }

void WeakListener::doCheckAndShowAddToShortcut() {
  const int before = settings().getInt(kStartCountKey);
  // After 1000 the count goes on from 1, so the offers at 999 and at the next 3 are four starts
  // apart.
  const int starts = before >= kHighestStartCount ? 1 : before + 1;
  settings().setInt(kStartCountKey, starts);
  settings().flush();

  const bool hasShortcut = PXSpread::didAddToScreen();
  if (starts % kStartsPerOffer == 0 && !hasShortcut) notifications().post(events::kOfferShortcut);
  notifications().post(events::kShortcutChecked);
}

void WeakListener::doRefreshConfig() { AppConfig::getInstance()->refreshConfig(); }

}  // namespace sweetshop
