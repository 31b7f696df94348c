#pragma once

#include "kit/popups/KrPopLayer.h"

namespace sweetshop {

// A modal layer that can leave part of the window to what lies behind it. The frames are in its own space.
class CRPopLayer : public KrUI::KrPopLayer {
 public:
  // The whole window at first.
  void setTouchFrame(Rect frame) { touchFrame_ = frame; }
  // A hole in the touch frame.
  void setUnTouchFrame(Rect frame) { unTouchFrame_ = frame; }

  bool onTouchBegan(const Touch& touch) override {
    const Vec2 point = toLocal(touch.location);
    if (unTouchFrame_ && unTouchFrame_->contains(point)) return false;
    return touchFrame_.contains(point) && KrPopLayer::onTouchBegan(touch);
  }

 private:
  Rect touchFrame_ = Rect::of(windowSize());
  std::optional<Rect> unTouchFrame_;
};

}  // namespace sweetshop
