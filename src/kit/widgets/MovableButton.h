#pragma once

#include "engine/Engine.h"
#include "engine/widgets/Button.h"

namespace sweetshop::Pomeli {

// A button that can follow the finger, and whose press can be called off while the finger is still down.
class MovableButton : public Button {
 public:
  static MovableButton* create(ButtonSpec spec = {}) { return make<MovableButton>(std::move(spec)); }

  using Button::Button;

  bool getMovable() const { return movable_; }
  void setMovable(bool movable) { movable_ = movable; }

  // A touch that is called off neither moves the button nor reports its release. The next touch starts afresh.
  bool getEndTouching() const { return endTouching_; }
  void setEndTouching(bool calledOff) { endTouching_ = calledOff; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  bool movable_ = false;
  bool endTouching_ = false;
  Vec2 grabOffset_;
};

}  // namespace sweetshop::Pomeli
