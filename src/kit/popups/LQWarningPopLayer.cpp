/*
 * Builds a panel with a close and an OK button in `init`, and lets one content node on it be
 * swapped later.
 */
#include "kit/popups/LQWarningPopLayer.h"

#include "kit/popups/CPPopLayer.h"

namespace sweetshop::lq {
namespace {

constexpr auto kPanel = "extensions/commonui/ui_dbj_1.png";
constexpr auto kClose = "extensions/commonui/ui_gb_3.png";
constexpr auto kOk = "extensions/commonui/ui_ok_1.png";
constexpr int kContentTag = 1000;

}  // namespace

bool LQWarningPopLayer::init() {
  constexpr int kPriority = PomeliDraw::CPPopLayer::kTouchPriority;
  panel_ = place(this, kPanel, {.at = kCentre});
  cancelButton_ =
      place(panel_, Button::create({.normal = kClose, .priority = kPriority}), {.at = {0.93F, 0.93F}, .z = 10});
  okButton_ = place(panel_, Button::create({.normal = kOk, .priority = kPriority}), {.at = {0.5F, 0.2F}});
  return true;
}

void LQWarningPopLayer::setContentNode(Node* node) {
  // Taking out whatever carries the tag first keeps at most one content node on the panel. Its
  // depth of 100 puts the new one above the close button's 10.
  panel_->removeChildByTag(kContentTag);
  place(panel_, node, {.at = {0.5F, 0.57F}, .z = 100, .tag = kContentTag});
}

}  // namespace sweetshop::lq
