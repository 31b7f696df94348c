#pragma once

#include <optional>

#include "engine/Engine.h"

namespace sweetshop {

// What the owner of a drag sprite wants to hear. Any of them may remove the sprite.
struct LQTouchableSpriteDelegate {
  Callback didStartMovingSprite;
  Callback didMoveSprite;
  Callback didEndMovingSprite;  // Also after a drag that was cancelled.
};

// A sprite that one finger drags, and that stays where it is let go.
class LQTouchableSprite : public Sprite {
 public:
  static LQTouchableSprite* spriteWithFileName(std::string_view file) { return make<LQTouchableSprite>(file); }
  static LQTouchableSprite* spriteWithSpriteFrameName(std::string_view frame) { return spriteWithFileName(frame); }

  explicit LQTouchableSprite(std::string_view picture);

  void setDelegate(LQTouchableSpriteDelegate delegate) { delegate_ = std::move(delegate); }

  // Where it can be grabbed, in its own space: a small picture gets room for a small finger's aim.
  Rect getRect() const;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchLost() override { lastPoint_.reset(); }

 private:
  LQTouchableSpriteDelegate delegate_;
  std::optional<Vec2> lastPoint_;  // In the parent, while a finger holds the sprite.
};

}  // namespace sweetshop
