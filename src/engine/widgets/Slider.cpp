/*
 * Turns a finger's place on the track into a value, and a value into the thumb's place. setValue
 * reports nothing; only slideToFinger does, and only when clamping leaves a changed value.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

#include "engine/scene/Placement.h"

namespace engine {

Slider::Slider(Size track, std::string_view thumb) {
  Node::setSize(track);
  thumb_ = place(this, thumb, {.at = kCentreLeft});
  on(ControlEvent::kDown | ControlEvent::kDrag, [this] { slideToFinger(); });
}

void Slider::setValue(float value) {
  value_ = std::clamp(value, 0.0F, 1.0F);
  thumb_->setPosition(at(value_, 0.5F));
}

Rect Slider::touchArea() const {
  // Reaches half a thumb's width past either end, where a finger still counts and is clamped to 0
  // or 1.
  return Rect::around(size().centre(), {width() + thumb_->width(), std::max(height(), thumb_->height())});
}

void Slider::slideToFinger() {
  if (!isEnabled() || width() <= 0) return;
  const float before = value_;
  setValue(toLocal(touch().location).x / width());
  if (value_ != before) send(ControlEvent::kValueChanged);
}

}  // namespace engine
