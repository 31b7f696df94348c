/*
 * Chooses among ready-made message pictures and puts one on a board that already has its header
 * and buttons. The setters add only the picture, while novideo and its siblings go through ask,
 * which also makes OK visible. No call removes an earlier picture, so each box should get one
 * message. None of them binds a button; the opener does that.
 */
#include "game/screens/dialogs/WarningPopLayer.h"

namespace sweetshop {
namespace {

constexpr auto kBoard = "ui/ui_zhtk.png";
constexpr auto kVideoOffer = "ui/ui_tkwz_1.png";
constexpr auto kFullReward = "ui/ui_tkwz_3.png";
constexpr auto kSmallReward = "ui/ui_tkwz_4.png";
constexpr auto kNoVideo = "ui/ui_jbbzjm_ts_2.png";
constexpr auto kSkipCleaning = "ui/ui_jbuz_6.png";
constexpr auto kAllClean = "ui/ui_jbuz_7.png";

// A warning may lie over another dialog.
constexpr int kPriority = -138;
constexpr float kMessageHeight = 0.57F;

}  // namespace

// Passes its own priority in place of the default -128, so that its buttons are not served on a
// level with those of the dialog beneath.
WarningPopLayer::WarningPopLayer() : MessageDialog(kBoard, kCancelLook, {0.97F, 0.97F}, kPriority) {
  // The offer buttons exist from here on but stay hidden, so an opener can show and bind them
  // without a null check.
  addOfferButtons();
  addHeader();
}

void WarningPopLayer::setPictureGet2() { addPicture(kVideoOffer, kMessageHeight); }
void WarningPopLayer::setVideoTitle() { addPicture(kFullReward, kMessageHeight); }
void WarningPopLayer::setVideoTitle2() { addPicture(kSmallReward, kMessageHeight); }
void WarningPopLayer::setPictureNotEnough() { addPicture(kTooFewCoinsMessage, kMessageHeight); }
void WarningPopLayer::setPictureVideo() { addPicture(kNoVideo, kMessageHeight); }

void WarningPopLayer::novideo() { ask(kNoVideo, kMessageHeight); }
void WarningPopLayer::skipNow() { ask(kSkipStepMessage, kMessageHeight); }
void WarningPopLayer::skipTools() { ask(kSkipCleaning, kMessageHeight); }
void WarningPopLayer::passAllTools() { ask(kAllClean, kMessageHeight); }
void WarningPopLayer::tips() { ask(kCleaningTipMessage, 0.5F); }

void WarningPopLayer::ask(std::string_view message, float height) {
  addPicture(message, height);
  // OK is visible from the start, so this matters only when the opener has hidden it before
  // asking.
  getOKButton()->setVisible(true);
}

}  // namespace sweetshop
