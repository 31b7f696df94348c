/*
 * Checks that format keeps 5000 letters whole and pads numbers.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(Format, HoldsTextOfAnyLength) {
  const std::string word(5000, 'x');
  EXPECT_EQ(engine::format("%s_%04d", word.c_str(), 7), word + "_0007");
}
