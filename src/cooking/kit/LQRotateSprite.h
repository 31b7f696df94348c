#pragma once

#include "engine/Engine.h"

namespace sweetshop {

struct LQRotateSpriteDelegate {
  Callback didStartRotateSprite;
  Callback didRotateSprite;
  Callback didEndRotateSprite;  // Not after a touch that was cancelled.
};

// A knob that follows a finger round its centre, wherever on the screen that finger is.
class LQRotateSprite : public Sprite {
 public:
  static LQRotateSprite* spriteWithFileName(std::string_view file) { return make<LQRotateSprite>(file); }

  explicit LQRotateSprite(std::string_view picture);

  void setDelegate(LQRotateSpriteDelegate delegate) { delegate_ = std::move(delegate); }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& /*touch*/) override {}

 private:
  LQRotateSpriteDelegate delegate_;
};

}  // namespace sweetshop
