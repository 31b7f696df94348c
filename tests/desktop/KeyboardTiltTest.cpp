/*
 * Feeds key states and time steps into the tilt model and checks the axes of its reading: x
 * follows the arrow, y jolts on a shake, and z is -1 at rest.
 */
#include "desktop/KeyboardTilt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sweetshop::desktop {
namespace {

using Key = KeyboardTilt::Key;

TEST(KeyboardTiltTest, AnArrowEasesInFarEnoughToPourAndBackToLevel) {
  KeyboardTilt tilt;
  tilt.setHeld(Key::kLeft, true);
  tilt.advance(1.0 / 60);
  EXPECT_LT(tilt.reading().x, 0);
  EXPECT_GT(tilt.reading().x, -0.15);
  tilt.advance(0.5);
  EXPECT_LT(tilt.reading().x, -0.6);

  tilt.setHeld(Key::kLeft, false);
  tilt.advance(1.0 / 60);
  EXPECT_LT(tilt.reading().x, -0.5);
  tilt.advance(1);
  EXPECT_TRUE(tilt.isAtRest());
  EXPECT_EQ(tilt.reading().z, -1);
}

TEST(KeyboardTiltTest, TheBriefestPressOfSpaceIsAShakeThatEndsAndTiltsNothing) {
  KeyboardTilt tilt;
  tilt.setHeld(Key::kShake, true);
  // Released before any time has passed, the press still has to jolt the next frame, so the model
  // must remember it.
  tilt.setHeld(Key::kShake, false);
  tilt.advance(1.0 / 60);
  EXPECT_GE(std::abs(tilt.reading().y), 1.5);
  EXPECT_EQ(tilt.reading().x, 0);
  tilt.advance(0.5);
  EXPECT_EQ(tilt.reading().y, 0);
}

}  // namespace
}  // namespace sweetshop::desktop
