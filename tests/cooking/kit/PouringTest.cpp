/*
 * Pours from a container by tilting, in three different steps, and watches it frame by frame until
 * it has gone, to see that it stands upright when last seen.
 */
#include "drive/Cooking.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

struct Container {
  const char* step;
  const char* picture;
};

void PrintTo(const Container& container, std::ostream* out) { *out << container.picture; }

class PouringTest : public GameTest, public testing::WithParamInterface<Container> {};

// A tilt leaves the container two degrees short of its pouring angle; it still goes away upright.
TEST_P(PouringTest, AContainerPouredByTiltLeavesUpright) {
  open(GetParam().step);
  drive::pourByTilt(*this);
  // The start value is no real angle, so a container that is never seen fails the check instead of
  // passing as upright.
  float last = 1000;
  // One frame at a time, so that last holds the angle of the final frame in view; 600 frames put
  // an end to the wait after ten seconds.
  for (int frame = 0; frame < 600 && sees(GetParam().picture); ++frame) {
    last = waitFor(GetParam().picture).rotation;
    wait(1.0F / 60);
  }
  EXPECT_FLOAT_EQ(last, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, PouringTest,
                         testing::Values(Container{"CreamFillingMoldScene", "rosefrostcup/qd/qd_qd_1.png"},
                                         Container{"CookieMakeMixtureScene", "mudtorte/jl/cl_cl.png"},
                                         Container{"SmoothiesPourIceAndMilkScene", "smoothies/jb/jb_bkbh.png"}));

}  // namespace
}  // namespace sweetshop
