/*
 * Checks the catalogue's colours: how an index out of range is clamped, and what a long run of
 * random draws yields.
 */
#include "coloring/ResourcesLoader.h"

#include <gtest/gtest.h>

#include <set>

namespace sweetshop {

TEST(ResourcesLoaderTest, ClampsAColourIndex) {
  EXPECT_EQ(catalogue().getUsedColorAtIndex(-3), engine::kBlack);
  EXPECT_EQ(catalogue().getUsedColorAtIndex(99), (engine::Color{0xE4, 0xFF, 0}));
}

TEST(ResourcesLoaderTest, RandomColoursCoverTheRainbowAndNeverRepeat) {
  std::set<int> hues;
  engine::Color last{0xFF, 0xDA, 0};
  for (int draw = 0; draw < 2000; ++draw) {
    const engine::Color hue = catalogue().randomColor();
    // The exchange hands back the previous colour while storing the new one, so every draw is
    // compared with its predecessor.
    ASSERT_NE(hue, std::exchange(last, hue));
    hues.insert(hue.r << 16 | hue.g << 8 | hue.b);
  }
  EXPECT_EQ(hues.size(), 21U);
}

}  // namespace sweetshop
