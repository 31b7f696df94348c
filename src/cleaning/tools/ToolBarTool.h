#pragma once

#include "cleaning/Carried.h"
#include "cooking/kit/Tool.h"

namespace sweetshop {

struct ToolLook {
  ToolType type;
  const char* icon;
  const char* inHand;
  Vec2 effectPoint;       // In fractions of the picture in hand.
  Vec2 handAt = kCentre;  // Where that picture lies on the button.
};

// A cleaning tool: an icon in the bar, and the tool itself from when it is picked up until it is put down. It reports
// a changed value whenever its touch is switched.
class ToolBarTool : public Carried<Tool> {
 public:
  ToolBarTool(int index, const ToolLook& look);

  ToolType getType() const override { return look_.type; }
  std::string getIconName() const override { return look_.icon; }
  Vec2 getEffectPoint() const override;
  Rect getRespondRectPercent() const override { return {0, 0, 1, 1}; }

  // A tool that cannot be used yet is a black shape.
  void setCanUse(bool canUse);
  void setTouchEnabled(bool enabled) override;

  // Whether it shows in hand. A tool that is taken from the finger to do its work stays so until told otherwise.
  void setHighlighted(bool inHand);

 protected:
  Sprite* handImage() const { return handImage_; }
  // Draws a flickering spray behind the picture in hand, at these fractions of it.
  void addSpray(const std::vector<std::string>& frames, Vec2 at);

 private:
  ToolLook look_;
  Sprite* iconImage_;
  Sprite* handImage_;
};

}  // namespace sweetshop
