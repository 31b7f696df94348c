/*
 * Makes tools through a table of create functions keyed by type, and gives them their common
 * behaviour: a padlock that blocks movement, and a handle that a touch must hit.
 */
#include "cooking/kit/Tool.h"

#include <map>

namespace sweetshop {
namespace {

constexpr auto kPadlock = "ui/ui_stt.png";
constexpr auto kPickUpSound = "sound/touch.mp3";
constexpr int kPadlockTag = 10000;

// Made by whichever registration runs first.
auto& registry() { return immortal<std::map<ToolType, Tool::CreateFunction>>(); }

}  // namespace

Tool* Tool::genToolWithType(ToolType type, int index) {
  const auto entry = registry().find(type);
  return entry == registry().end() ? nullptr : entry->second(index);
}

void Tool::registToolCreateFuncToType(CreateFunction create, ToolType type) { registry().emplace(type, create); }

bool Tool::init() {
  setZoomsOnPress(false);
  setMovable(true);
  return MovableButton::init();
}

void Tool::setLocked(bool locked) {
  locked_ = locked;
  setMovable(!locked);
  // The old padlock goes first, so locking twice still leaves one.
  removeChildByTag(kPadlockTag);
  if (locked) place(this, kPadlock, {.at = kBottomRight, .anchor = kBottomRight, .z = 1000, .tag = kPadlockTag});
}

bool Tool::onTouchBegan(const Touch& touch) {
  const Rect shares = getRespondRectPercent();
  // Turns fractions into the tool's own units: on a tool 100 wide, an origin of 0.25 and a width
  // of 0.5 give a handle from 25 to 75.
  const Rect handle = Rect::of(size().at(shares.origin()), {width() * shares.width, height() * shares.height});
  if (!handle.contains(toLocal(touch.location)) || !MovableButton::onTouchBegan(touch)) return false;
  audio().playEffect(kPickUpSound);
  return true;
}

bool NormalTool::init() {
  if (!Tool::init()) return false;
  // Must follow Tool::init, which switches movement on.
  setMovable(false);
  return true;
}

}  // namespace sweetshop
