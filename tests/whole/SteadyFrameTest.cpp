/*
 * Counts allocations while a screen is stepped and drawn untouched, and demands that they stop
 * once it has settled.
 */
#include "engine/Runtime.h"
#include "support/Allocations.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

class SteadyFrameTest : public GameTest {
 protected:
  static size_t allocationsIn(int seconds) {
    // The counter is read before and after, so only the difference matters.
    const size_t before = allocationCount();
    for (int frame = 0; frame < seconds * kStepsPerSecond; ++frame) {
      runtime().step();
      runtime().draw();
    }
    return allocationCount() - before;
  }
};

// Between them these have pulses, frame animations, labels, scroll views, masks and render textures.
TEST_F(SteadyFrameTest, AScreenThatIsLeftAloneStepsAndDrawsWithoutAllocating) {
  launch({.size = {160, 240}});
  for (const char* screen : {"StartScene", "MapScene", "BuyFoodsScene", "ChocolateMakeMixtureScene",
                             "CoffeeFillingCoffeeScene", "CookieDecorateScene", "ColorinFillScene"}) {
    open(screen);
    // The first six seconds must allocate, which shows that loading fell within them and that the
    // counter works.
    EXPECT_GT(allocationsIn(6), 0U) << "the pictures of " << screen << " were loaded unseen";
    EXPECT_EQ(allocationsIn(3), 0U) << screen;
  }
}

}  // namespace
}  // namespace sweetshop
