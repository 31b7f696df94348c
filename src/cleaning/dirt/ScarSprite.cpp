/*
 * Holds what the kinds of dirt share: a registry that maps a kind to its maker and its tools, the
 * filtering of tool events, the hints and the way a job ends. Events pass through the public
 * methods here, which drop foreign tools, and reach the hooks that a kind overrides. A kind marks
 * itself fixed before it calls complete, which then tells the delegate.
 */
#include "cleaning/dirt/ScarSprite.h"

#include "cleaning/dirt/Effects.h"
#include "game/screens/Pointers.h"

namespace sweetshop {
namespace {

constexpr auto kFinger = "ui/ui_finger.png";
constexpr float kToolTravelSeconds = 0.3F;

// Made by whichever registration runs first.
auto& creators() { return immortal<std::map<ScarType, ScarSprite::CreateFunction>>(); }
auto& toolsByKind() { return immortal<std::map<ScarType, std::vector<ToolType>>>(); }

// An animated hint fades and hides but stays in its reference; the next show discards it. Its
// running actions are stopped first, or they would go on moving it.
void dismiss(Ref<Sprite>& hint, bool animated) {
  if (!hint || !animated) return discard(hint);
  hint->stopAllActions();
  hint->run(sequence(fadeTo(0.3F, 0), hideSelf()));
}

}  // namespace

// Null for a kind that nobody has registered.
ScarSprite* ScarSprite::genScarSpriteWithType(ScarType type, const ScarInfo& info, Size tableSize) {
  const auto entry = creators().find(type);
  return entry == creators().end() ? nullptr : entry->second(info, tableSize);
}

// The first maker of a kind stays; emplace ignores a later one. Tools, in contrast, add up.
void ScarSprite::registScarSpriteCreateFuncToType(CreateFunction create, ScarType type) {
  creators().emplace(type, create);
}

void ScarSprite::registToolToType(ToolType tool, ScarType type) { toolsByKind()[type].push_back(tool); }

std::vector<ToolType> getToolTypesOfScarType(ScarType type) {
  const auto entry = toolsByKind().find(type);
  return entry == toolsByKind().end() ? std::vector<ToolType>{} : entry->second;
}

// A default size stands for the whole window.
ScarSprite::ScarSprite(const ScarInfo& info, Size tableSize) : info_(info) {
  setSize(tableSize == Size{} ? windowSize() : tableSize);
}

int ScarSprite::getToolKinds() const { return static_cast<int>(getToolTypesOfScarType(info_.type).size()); }

void ScarSprite::toolTouchDown(Vec2 point, ToolBarTool* tool) {
  if (isOwnTool(tool) && !fixed_) onToolDown(point, tool);
}

void ScarSprite::toolMoved(Vec2 point, ToolBarTool* tool) {
  // Another item may have taken the tool over in this very move.
  if (isOwnTool(tool) && !fixed_ && tool->isTouchEnabled()) onToolMoved(point, tool);
}

// Fixed dirt is let through on purpose of order: the flies are fixed while the net is still held,
// and their hook must yet stop the updates.
void ScarSprite::toolTouchUp(Vec2 /*point*/, ToolBarTool* tool) {
  if (!isOwnTool(tool)) return;
  hideHint(false);
  onToolUp(tool);
  delegate_->pushbacktool(tool);
}

void ScarSprite::toolTouchValueChanged(Vec2 /*point*/, ToolBarTool* tool) {
  if (isOwnTool(tool) && !tool->isTouchEnabled()) hideHint(false);
}

void ScarSprite::showHint() {
  discard(hintArrow_);
  hintArrow_ = place(this, noddingArrow(), {.at = info_.position, .anchor = Vec2{0.2F, 0}});
}

void ScarSprite::hideHint(bool animated) { dismiss(hintArrow_, animated); }

void ScarSprite::showHintHand() {
  discard(hintHand_);
  hintHand_ = place(this, kFinger, {.at = info_.position, .anchor = Vec2{0.1F, 0.9F}});
  // One round takes 0.7 + 1 + 0.2 = 1.9 s, and three take 5.7 s. Each begins by resetting place
  // and scale, which the round before has changed.
  hintHand_->run(repeat(3, sequence(placeAt(getHintPositon()), scaleTo(0, 1), scaleTo(0.7F, 0.7F),
                                    moveBy(1, {-hintHand_->width(), 0}), scaleTo(0, 0), delay(0.2F))));
}

void ScarSprite::hideHintHand(bool animated) { dismiss(hintHand_, animated); }

void ScarSprite::complete() {
  showerStars(this, getHintPositon());
  hideHint(false);
  delegate_->scarIsFixed(this);
}

// Touch goes off at once, so other dirt ignores the tool from this moment. The caller has to run
// the returned action on the tool.
ActionPtr ScarSprite::takeOver(ToolBarTool* tool, Vec2 destination) {
  tool->setTouchEnabled(false);
  return moveTo(kToolTravelSeconds, tool->toParent(destination));
}

// The wait runs on this sprite and not on the tool. Touch stays off, and the caller must turn it
// on again.
void ScarSprite::sendHome(ToolBarTool* tool, Callback onArrival) {
  tool->setHighlighted(false);
  delegate_->pushbacktool(tool);
  run(after(kToolTravelSeconds, std::move(onArrival)));
}

}  // namespace sweetshop
