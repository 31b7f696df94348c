#pragma once

#include "cleaning/ScarInfo.h"
#include "cleaning/tools/ToolBarTool.h"

namespace sweetshop {

class PlateSprite;
class ScarSprite;

enum class TrayStep { kSlideIn, kSlideOut };

// What dirt asks of the screen that it lies in.
class ScarSpriteDelegate {
 public:
  virtual void scarIsFixed(ScarSprite* scar) = 0;
  // A tray that slides in is handed to the dirt with setPlateSprite.
  virtual void scarProcessedStep(ScarSprite* scar, TrayStep step) = 0;
  // Sends the tool back to its slot.
  virtual void pushbacktool(Tool* tool) = 0;
  virtual void bottomBarFalse() = 0;
  virtual void bottomBarTrue() = 0;

 protected:
  ~ScarSpriteDelegate() = default;
};

// One item of dirt. It is as large as the table and lies exactly over it, hears of every tool's gestures, and reacts
// to its own tool alone.
class ScarSprite : public Sprite {
 public:
  using CreateFunction = ScarSprite* (*)(const ScarInfo& info, Size tableSize);

  // Of dirt in its table, before its own zOrder.
  static constexpr int kDepth = 4000;

  // Null for a kind that nobody registered.
  static ScarSprite* genScarSpriteWithType(ScarType type, const ScarInfo& info, Size tableSize);
  // The first registration of a kind stays.
  static void registScarSpriteCreateFuncToType(CreateFunction create, ScarType type);
  // A kind may have several tools.
  static void registToolToType(ToolType tool, ScarType type);

  // With no size it takes the window's.
  ScarSprite(const ScarInfo& info, Size tableSize);

  void setDelegate(ScarSpriteDelegate* delegate) { delegate_ = delegate; }
  void setPlateSprite(PlateSprite* tray) { plateSprite_ = tray; }
  const ScarInfo& getScarInfo() const { return info_; }

  // Fixed from the moment that it is dealt with, which may be a while before it reports.
  bool getFixed() const { return fixed_; }
  void setFixed(bool fixed) { fixed_ = fixed; }
  // How many of its tools have been applied, for a kind that has several.
  void setFinishedStep(int tools) { finishedStep_ = tools; }
  int getToolKinds() const;
  bool isDone() const { return getToolKinds() > 1 ? finishedStep_ >= getToolKinds() : fixed_; }

  // `point` is the tool's effect point in this sprite's space.
  void toolTouchDown(Vec2 point, ToolBarTool* tool);
  void toolMoved(Vec2 point, ToolBarTool* tool);
  void toolTouchUp(Vec2 point, ToolBarTool* tool);
  void toolTouchValueChanged(Vec2 point, ToolBarTool* tool);

  // The item's place on the table.
  Vec2 getHintPositon() const { return size().at(info_.position); }
  // An arrow that points at the item.
  void showHint();
  void hideHint(bool animated);
  // A finger that three times presses the item and slides to the left.
  void showHintHand();
  void hideHintHand(bool animated);

 protected:
  // Of its own tool. The first two come only while it is not fixed.
  virtual void onToolDown(Vec2 /*point*/, ToolBarTool* /*tool*/) { showHint(); }
  virtual void onToolMoved(Vec2 point, ToolBarTool* tool) = 0;
  virtual void onToolUp(ToolBarTool* /*tool*/) {}

  ScarSpriteDelegate* delegate() const { return delegate_; }
  PlateSprite* getPlateSprite() const { return plateSprite_; }

  // Showers the item's place with stars and reports it fixed.
  void complete();
  // Takes the tool out of the player's hand, and makes the move that brings it to a point of the window.
  static ActionPtr takeOver(ToolBarTool* tool, Vec2 destination);
  // Sends a tool that was taken over back to its slot, and calls `onArrival` when it is there.
  void sendHome(ToolBarTool* tool, Callback onArrival);

 private:
  bool isOwnTool(const Tool* tool) const { return tool->getType() == info_.type + 1; }

  ScarInfo info_;
  ScarSpriteDelegate* delegate_ = nullptr;
  PlateSprite* plateSprite_ = nullptr;
  bool fixed_ = false;
  int finishedStep_ = 0;
  Ref<Sprite> hintArrow_;
  Ref<Sprite> hintHand_;
};

std::vector<ToolType> getToolTypesOfScarType(ScarType type);

// As a static object, registers a kind of dirt and its tool before the game starts.
struct ScarRegister {
  ScarRegister(ScarSprite::CreateFunction create, ScarType type, ToolType tool) {
    ScarSprite::registScarSpriteCreateFuncToType(create, type);
    ScarSprite::registToolToType(tool, type);
  }
};

template <class Kind>
ScarSprite* createScar(const ScarInfo& info, Size tableSize) {
  return make<Kind>(info, tableSize);
}

}  // namespace sweetshop
