#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/TouchGroup.h"

namespace engine {

// A button for a TouchGroup.
class ButtonWidget : public WidgetOf<Button> {
 public:
  static ButtonWidget* create(ButtonSpec spec = {}) { return make<ButtonWidget>(std::move(spec)); }

  explicit ButtonWidget(ButtonSpec spec = {}) : WidgetOf(std::move(spec)) {}

  // Reports each phase of a touch. A release outside the button is a cancel.
  void onTouchPhase(const std::function<void(TouchPhase phase)>& listener) {
    on(ControlEvent::kDown, [listener] { listener(TouchPhase::kBegan); });
    on(ControlEvent::kDrag, [listener] { listener(TouchPhase::kMoved); });
    on(ControlEvent::kUpInside, [listener] { listener(TouchPhase::kEnded); });
    on(ControlEvent::kUpOutside | ControlEvent::kCancel, [listener] { listener(TouchPhase::kCancelled); });
  }
};

}  // namespace engine
