#pragma once

#include "engine/Engine.h"

// The measures that every screen is laid out against. One set of pictures serves all devices, so they never change.
namespace sweetshop {

inline constexpr Size kSizeDevice{320, 480};
inline constexpr Size kMiniGameSizeDevice = kSizeDevice;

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
