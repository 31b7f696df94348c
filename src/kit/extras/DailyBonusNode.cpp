/*
 * Runs the daily offer from three saved values: the last day, whether its box was shown, and
 * whether its bonus was won. Creation goes through init, which reads them and rejects the node if
 * nothing is on offer; onEnter then schedules the box, adds the badge or removes the node. The
 * box's buttons lead to canceVideo directly or by way of the video, and a finished video arrives
 * as an event that records the win.
 */
#include "kit/extras/DailyBonusNode.h"

#include "bridge/PXSpread.h"
#include "engine/core/Notifications.h"
#include "engine/storage/Settings.h"
#include "kit/Events.h"
#include "kit/engagement/MoreGamesButton.h"

namespace sweetshop::lq {
namespace {

constexpr auto kPanel = "extensions/commonui/ui_dbj_1.png";
constexpr auto kClose = "extensions/commonui/ui_gb_3.png";
constexpr auto kBadge = "extensions/commonui/map_szq.png";
constexpr auto kGetIt = "extensions/adModule/dailyBonus/ui_getit.png";
constexpr auto kRays = "extensions/adModule/dailyBonus/ui_fsg.png";
constexpr auto kTreasure = "extensions/adModule/dailyBonus/ui_jbzs.png";
constexpr auto kHeading = "extensions/adModule/dailyBonus/ui_everyday.png";

constexpr auto kLastDayKey = "lastRewardedDay";
constexpr auto kShownKey = "isShowDailyBonusBoxToday";
constexpr auto kGotKey = "isGetDailyBonus";

constexpr int kDepth = 10000;
constexpr int kPriority = PomeliDraw::CPPopLayer::kTouchPriority;
constexpr long kSecondsPerDay = 86400;

// The day number is the clock divided by 86400 and rounded down, so 86399 seconds gives
// DailyBonusAt0 and 86400 gives DailyBonusAt1.
std::string today() { return format("DailyBonusAt%ld", static_cast<long>(wallClock()) / kSecondsPerDay); }

}  // namespace

void DailyBonusNode::CreatDailyBonusBox(Node* parent, BonusType type) {
  if (auto* node = make<DailyBonusNode>(type)) node->addToParentNode(parent);
}

void DailyBonusNode::addToParentNode(Node* parent) { parent->addChild(this, kDepth); }

bool DailyBonusNode::isRewardBonusTody() {
  const std::string day = today();
  if (day == settings().getString(kLastDayKey, "firstday")) {
    // Some self-opening node has already begun this day, so its box counts as shown. This is what
    // lets a title button appear and keeps a second box from opening by itself.
    settings().setBool(kShownKey, true);
  } else {
    // A title button can't begin a day. It is refused until a self-opening node has stored today's
    // key, and that node also clears both flags for the new day.
    if (type_ != BonusType::kOpensItself) return true;
    settings().setString(kLastDayKey, day);
    settings().setBool(kShownKey, false);
    settings().setBool(kGotKey, false);
  }
  gotBonus_ = settings().getBool(kGotKey);
  shownToday_ = settings().getBool(kShownKey);
  settings().flush();
  return gotBonus_;
}

void DailyBonusNode::onEnter() {
  observe(events::kDailyBonusFinished, [this] { setGetTodayBonus(); });
  if (type_ == BonusType::kOpensItself && !shownToday_) {
    scheduleOnce("offer", 0.5F, [this] { showDailyBox(); });
  } else if (type_ == BonusType::kTitleButton && shownToday_) {
    // The node may enter more than once, and the badge from the first time is kept.
    if (!badge_) createTitleBtn();
  } else {
    // Reached by a self-opening node whose box was already shown today.
    removeFromParent();
  }
}

void DailyBonusNode::onExit() {
  unobserve(events::kDailyBonusFinished);
  // The box stands in the scene, where its buttons would outlive this node.
  box_.close(false);
}

void DailyBonusNode::showDailyBox() {
  // Set before opening, so that entering the scene again doesn't schedule a second offer.
  shownToday_ = true;
  box_.open(stage().runningScene(), createDailyBox(), {.size = windowSize()});
}

Node* DailyBonusNode::createDailyBox() {
  Sprite* panel = Sprite::create(kPanel);
  place(panel, Button::create({.normal = kClose, .priority = kPriority, .onTap = [this] { canceVideo(); }}),
        {.at = {0.93F, 0.93F}});
  place(panel, Button::create({.normal = kGetIt, .priority = kPriority, .onTap = [this] { wathcVideo(); }}),
        {.at = {0.5F, 0.2F}});
  place(panel, kRays, {.at = {0.5F, 0.6F}});
  place(panel, kTreasure, {.at = {0.5F, 0.6F}});
  place(panel, kHeading, {.at = {0.5F, 0.9F}});
  return panel;
}

void DailyBonusNode::createTitleBtn() {
  const float side = parent()->height();
  badge_ = place(this, kBadge, {.points = parent()->at(0.95F, 1) - Vec2{4, 4}});
  place(badge_, Label::create("1", {.size = 12}), {.at = kCentre, .points = {0, -1}});
  // The touch area is a square as tall as the parent, hung from its top right corner beside the
  // badge. With a parent 40 points high it is 40 by 40, so a tap on the parent near the badge
  // counts too.
  place(badge_, Button::create({.size = Size{side, side}, .priority = kPriority, .onTap = [this] { showDailyBox(); }}),
        {.at = kCentre, .points = {4, 4}, .anchor = kTopRight});
}

void DailyBonusNode::canceVideo() {
  closeDailyBox();
  if (!gotBonus_) {
    // Without a win the title button stays, so the box can be opened again. A self-opening node
    // announces the delay and leaves, and after a win both kinds leave.
    if (type_ != BonusType::kOpensItself) return;
    notifications().post(events::kDailyBonusPutOff);
  }
  removeFromParent();
}

void DailyBonusNode::wathcVideo() {
  if (PXSpread::isCBVideoReady()) return scheduleOnce("video", 0.1F, [this] { showVideoNow(); });
  MoreGamesButton::sayNotLoaded();
  canceVideo();
}

void DailyBonusNode::showVideoNow() {
  PXSpread::showCBVideo(VIDEO_REQUEST_TYPE::kDailyBonus);
  canceVideo();
}

void DailyBonusNode::setGetTodayBonus() {
  // The event is ignored when the current video was requested for something else.
  if (kVideoReqestType != VIDEO_REQUEST_TYPE::kDailyBonus) return;
  settings().setBool(kGotKey, true);
  settings().flush();
  // This must be true before canceVideo, which would otherwise treat the win as a refusal.
  gotBonus_ = true;
  canceVideo();
}

}  // namespace sweetshop::lq
