#pragma once

#include "cleaning/dirt/ScarSprite.h"

namespace sweetshop {

// Dirt that is removed where it lies, as soon as its tool reaches it.
class SpotScarSprite : public ScarSprite {
 public:
  SpotScarSprite(const ScarInfo& info, Size tableSize, std::string_view picture)
      : ScarSprite(info, tableSize), itemImage_(place(this, picture, {.at = info.position})) {}

  // Makes it dirty again.
  void reset() {
    setFixed(false);
    itemImage_->setOpacity(kOpaque);
  }

 protected:
  virtual Rect triggerArea() const { return itemImage_->boundingBox(); }
  virtual void startWork(ToolBarTool* tool) = 0;

  // The end of work for which the tool was taken over: the player has it back once it is home.
  ActionPtr finishWith(ToolBarTool* tool) {
    return call([this, tool] {
      complete();
      sendHome(tool, [tool] { tool->setTouchEnabled(true); });
    });
  }

  // The point of the window at these fractions of the item.
  Vec2 itemPoint(float x, float y) const { return itemImage_->toWorld(itemImage_->at(x, y)); }

  const Ref<Sprite> itemImage_;

 private:
  void onToolMoved(Vec2 point, ToolBarTool* tool) final {
    if (!triggerArea().contains(point)) return;
    setFixed(true);
    startWork(tool);
  }
};

}  // namespace sweetshop
