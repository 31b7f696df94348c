/*
 * Checks riseToClear against a table of boxes, each with the rise worked out by hand. The rise is
 * the top of the highest box in the way, plus the gap, less the bottom of the box at 20.
 */
#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(RiseToClear, LiftsABoxOnlyOverWhatItMeetsToTheHighestOfThose) {
  const Rect box{10, 20, 40, 30};  // From 20 to 50 high, 10 to 50 across.
  const struct {
    const char* what;
    std::vector<Rect> others;
    float gap;
    float rise;
  } cases[]{
      {"nothing", {}, 0, 0},
      {"something beneath, apart", {{10, 0, 40, 15}}, 0, 0},
      {"something beneath, within the gap", {{10, 0, 40, 18}}, 4, 2},
      {"something it sinks into", {{0, 0, 20, 30}}, 0, 10},
      {"just touching, already clear", {{0, 0, 20, 20}}, 0, 0},
      {"beside it, not under it", {{60, 0, 20, 40}}, 0, 0},
      {"above it, apart", {{10, 60, 40, 10}}, 0, 0},
      {"mostly above it, though they meet", {{10, 45, 40, 30}}, 0, 0},
      {"mostly under it, up past its middle", {{10, 0, 40, 45}}, 0, 25},
      {"the higher of two", {{0, 0, 20, 30}, {40, 0, 20, 35}}, 2, 17},
  };
  for (const auto& each : cases) {
    // For the higher of two, 35 + 2 - 20 = 17; within the gap, 18 + 4 - 20 = 2.
    EXPECT_FLOAT_EQ(riseToClear(box, each.others, each.gap), each.rise) << each.what;
  }
}

}  // namespace
}  // namespace engine
