/*
 * Sets up three simple message boxes that differ in board, in starting buttons and in how their
 * messages are added. Their own setTitle and setPicture hide the base methods without overriding
 * them, so a call through a MessageDialog pointer runs the base version.
 */
#include "game/screens/dialogs/PlainWarnings.h"

namespace sweetshop {
namespace {

constexpr auto kPlainBoard = "ui/ui_btk.png";
constexpr auto kSkipBoard = "ui/ui_bjbd_1.png";
constexpr auto kSkipPanel = "ui/ui_bjbd_2.png";
constexpr Vec2 kCancelPlace{0.93F, 0.93F};

}  // namespace

WarningNotEnoughLayer::WarningNotEnoughLayer() : MessageDialog(kPlainBoard, kPlainCancelLook, kCancelPlace) {}

ShowTipPoplayer::ShowTipPoplayer() : MessageDialog(kPlainBoard, kPlainCancelLook, kCancelPlace) {
  addOfferButtons();
  // The base class shows OK from the start; here it waits for tips().
  getOKButton()->setVisible(false);
}

void ShowTipPoplayer::tips() {
  getOKButton()->setVisible(true);
  addHeader();
  addPicture(kCleaningTipMessage, 0.6F);
}

SkipLayer::SkipLayer() : MessageDialog(kSkipBoard, kPlainCancelLook, kCancelPlace) {
  // The inner place returns the panel, which makes the message its child and centres it there.
  place(place(board_, kSkipPanel, {.at = {0.5F, 0.55F}}), kSkipStepMessage, {.at = kCentre});
}

}  // namespace sweetshop
