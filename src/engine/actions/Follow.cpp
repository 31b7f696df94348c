#include "engine/actions/Follow.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Along one axis: the shift nearest to `wanted` that keeps the window within the bounds, or centres narrower ones.
float confine(float wanted, float start, float end, float window) {
  const float least = window - end;
  const float most = -start;
  return least > most ? (least + most) / 2 : std::clamp(wanted, least, most);
}

}  // namespace

void Follow::aim(Node& layer) {
  const Size window = windowSize();
  Vec2 shift = window.at(focus_) - followed_->position();
  if (!bounds_.isEmpty()) {
    shift = {confine(shift.x, bounds_.x, bounds_.right(), window.width),
             confine(shift.y, bounds_.y, bounds_.top(), window.height)};
  }
  layer.setPosition(shift);
}

}  // namespace engine
