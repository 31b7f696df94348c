#pragma once

#include "engine/Engine.h"
#include "engine/widgets/ButtonWidget.h"

namespace sweetshop::lq {

// A button in a touch group that follows the finger, and tells a listener of each phase.
class LQTouchableButton : public ButtonWidget {
 public:
  using Listener = std::function<void(LQTouchableButton* button, TouchPhase phase)>;

  static LQTouchableButton* create(std::string_view picture) {
    return make<LQTouchableButton>(ButtonSpec{.normal = picture, .pressed = picture, .zoom = false});
  }

  using ButtonWidget::ButtonWidget;
  bool init() override;

  // Replaces the one before. A cancelled touch is reported as ended, and then as cancelled.
  void addTouchEventListener(Listener listener) { listener_ = std::move(listener); }

 private:
  void touchEvent(TouchPhase phase);
  void report(TouchPhase phase);

  Vec2 lastTouch_;
  Listener listener_;
};

}  // namespace sweetshop::lq
