/*
 * Shows a tool as an icon that gives way to the picture in hand while it is held, and announces
 * when its touch is switched.
 */
#include "cleaning/tools/ToolBarTool.h"

namespace sweetshop {
namespace {

constexpr int kToolPriority = -129;

}  // namespace

ToolBarTool::ToolBarTool(int index, const ToolLook& look)
    : look_(look), iconImage_(place(this, look.icon, {.anchor = kBottomLeft})) {
  setIndex(index);
  // Comes before the picture in hand, whose place is a fraction of this size.
  setSize(iconImage_->size());
  setTouchPriority(kToolPriority);
  handImage_ = place(this, look.inHand, {.at = look.handAt, .visible = false});
  on(ControlEvent::kDown, [this] { setHighlighted(true); });
  on(kLetGo, [this] { setHighlighted(false); });
}

Vec2 ToolBarTool::getEffectPoint() const {
  // The fraction of the picture becomes a point in it, and the picture's transform carries that
  // into the button's space.
  return handImage_->transform().apply(handImage_->size().at(look_.effectPoint));
}

void ToolBarTool::setCanUse(bool canUse) {
  setTouchEnabled(canUse);
  iconImage_->setColor(canUse ? kWhite : kBlack);
}

void ToolBarTool::setTouchEnabled(bool enabled) {
  Tool::setTouchEnabled(enabled);
  // Sent even when the value stays the same, and through setCanUse as well.
  send(ControlEvent::kValueChanged);
}

void ToolBarTool::setHighlighted(bool inHand) {
  iconImage_->setVisible(!inHand);
  handImage_->setVisible(inHand);
}

void ToolBarTool::addSpray(const std::vector<std::string>& frames, Vec2 at) {
  place(handImage_, frames.front(), {.at = at, .z = -1})->run(forever(animate(frames, 0.15F)));
}

}  // namespace sweetshop
