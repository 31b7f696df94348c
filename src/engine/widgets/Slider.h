#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Control.h"

namespace engine {

// A thumb that a finger moves along a track, which the slider leaves to its surroundings to draw. The value runs from 0
// at the left to 1 at the right; the finger's changes are reported as ControlEvent::kValueChanged.
class Slider : public Control {
 public:
  static Slider* create(Size track, std::string_view thumb) { return make<Slider>(track, thumb); }

  Slider(Size track, std::string_view thumb);

  float value() const { return value_; }
  void setValue(float value);

 protected:
  Rect touchArea() const override;

 private:
  void slideToFinger();

  Ref<Sprite> thumb_;
  float value_ = 0;
};

}  // namespace engine
