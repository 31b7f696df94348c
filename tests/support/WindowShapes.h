#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Engine.h"

namespace engine {

inline void PrintTo(const PixelSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

}  // namespace engine

namespace sweetshop {

// The shapes of window that a layout has to suit: 2:3, the squarer 3:4 of a tablet, and 9:16.
inline auto windowShapes() { return testing::Values(PixelSize{640, 960}, PixelSize{768, 1024}, PixelSize{640, 1136}); }

inline std::string shapeName(const testing::TestParamInfo<PixelSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace sweetshop
