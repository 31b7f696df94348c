/*
 * Shows an animated battery button that opens the host's charging dialog on a tap, or by itself
 * after 0.8 seconds while the stored count of such offers allows it.
 */
#include "kit/engagement/ChargingBoostNode.h"

#include "bridge/PXSpread.h"
#include "engine/storage/Settings.h"

namespace sweetshop::lq {
namespace {

constexpr auto kBattery = "extensions/adModule/chargeBoost/ui_battery_icon.png";
constexpr auto kOffersKey = "ChargingBoostAutoTriggerTimes";
constexpr auto kOfferTimer = "offer";
constexpr float kRestScale = 0.8F;

}  // namespace

ChargingBoostNode::ChargingBoostNode(bool autoTrigger) {
  Button* button = Button::create({.normal = kBattery, .zoom = false, .onTap = [this] { showChargingBoostDialog(); }});
  place(this, button, {.scale = kRestScale});
  // One round lasts 2.1 seconds: a quick swell and return, a pause, a full turn and another pause.
  button->run(
      forever(sequence(scaleTo(0.1F, 1), scaleTo(0.1F, kRestScale), delay(1), rotateBy(0.5F, 360), delay(0.4F))));
  if (autoTrigger) scheduleOnce(kOfferTimer, 0.8F, checkAutoTigger);
}

void ChargingBoostNode::showChargingBoostDialog() {
  // A tap before the 0.8 seconds are up cancels the automatic offer, which would otherwise open
  // the dialog a second time.
  unschedule(kOfferTimer);
  PXSpread::showChargingBoostAlert();
}

void ChargingBoostNode::checkAutoTigger() {
  const int offers = settings().getInt(kOffersKey);
  // The count is stored, so the limit of 3 holds across launches. Taps do not add to it.
  if (PXSpread::isChargingBoostOpen() || offers >= kAutoTriggeringTimes) return;
  PXSpread::showChargingBoostAlert();
  settings().setInt(kOffersKey, offers + 1);
  settings().flush();
}

}  // namespace sweetshop::lq
