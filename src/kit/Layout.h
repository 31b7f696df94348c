#pragma once

#include <vector>

#include "engine/Engine.h"

// The measures that every screen is laid out against. One set of pictures serves all devices, so they never change.
namespace sweetshop {

inline constexpr Size kSizeDevice{320, 480};
inline constexpr Size kMiniGameSizeDevice = kSizeDevice;

// How far `box`, in the space of `within`, must rise to stand clear above each of the `controls` that shows and that
// it meets: for something that rests over controls whose touches it would otherwise take, or hide.
template <class Controls>
float riseOverControls(const Node& within, const Rect& box, const Controls& controls) {
  const Affine fromWorld = within.worldTransform().inverse();
  std::vector<Rect> boxes;
  for (const Node* control : controls) {
    if (control->isShown()) boxes.push_back(fromWorld.bounds(control->worldBox()));
  }
  return riseToClear(box, boxes);
}

// Multiplies font sizes and offsets.
inline constexpr int sizeScale = 1;

namespace lq {

inline constexpr Size size = kSizeDevice;
// Half of sizeScale in whole numbers, which is 0: the widgets' offsets that it multiplies vanish.
inline constexpr float scale = static_cast<int>(sizeScale / 2);

}  // namespace lq

namespace CRConstant {

inline constexpr float s_scale = sizeScale;

}  // namespace CRConstant
}  // namespace sweetshop
