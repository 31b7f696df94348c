/*
 * Checks the coffee steps from the grinder to the glass, chiefly how liquids rise and fall and
 * which taps are ignored. Liquid is measured from the rendered window instead of from node sizes,
 * since a mask hides part of it: liquidInSight() finds its box, and expectLiquidInside() checks
 * the box against a vessel and returns the height reached. Timing matters throughout, because the
 * waits place taps before, during or after an animation.
 */
#include "drive/Cooking.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using drive::pourByTap;
using drive::pourByTilt;
using drive::stepIsDone;

constexpr int kMilky = 4;
constexpr int kIced = 12;

constexpr auto kLever = "coffe/make/kff/make_kff_bs_2.png";
constexpr auto kBrewButton = "coffe/make/kfj/make_kfj_an_?.png";
constexpr auto kBrew = "coffe/make/kfj/make_kfj_bzz.png";

class CoffeeStepsTest : public GameTest {
 protected:
  // The box round every point at which the masked liquid changes the window.
  Rect liquidInSight() {
    Node* liquid = node<Node>(ofClass("MaskedLiquid"));
    // Two shots are compared, one with the liquid and one without, so parts cut off by the mask or
    // covered by other pictures do not count. Visibility is restored before the pixels are read.
    const Image with = shot();
    liquid->setVisible(false);
    const Image without = shot();
    liquid->setVisible(true);

    // The corners start the wrong way round, low at the top right, so that the first differing
    // point sets both. If nothing differs they stay crossed and the result is an empty box.
    Vec2 low = window(1, 1);
    Vec2 high;
    for (int column = 0; column < 320; ++column) {
      for (int row = 0; row < 480; ++row) {
        // Sampling at pixel centres makes the box run from centre to centre: columns 10 to 19 give
        // 10.5 to 19.5, a width of 9.
        const float x = static_cast<float>(column) + 0.5F;
        const float y = static_cast<float>(row) + 0.5F;
        if (pixel(with, {x, y}) == pixel(without, {x, y})) continue;
        low = {std::min(low.x, x), std::min(low.y, y)};
        high = {std::max(high.x, x), std::max(high.y, y)};
      }
    }
    return high.x < low.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
  }

  // Answers the level.
  float expectLiquidInside(Rect hollow) {
    // An empty box starts at 0 and so fails against a hollow further in; missing liquid is not
    // mistaken for liquid that fits.
    const Rect liquid = liquidInSight();
    EXPECT_GE(liquid.x, hollow.x);
    EXPECT_GE(liquid.y, hollow.y);
    EXPECT_LE(liquid.x + liquid.width, hollow.x + hollow.width);
    EXPECT_LE(liquid.y + liquid.height, hollow.y + hollow.height);
    return liquid.y + liquid.height;
  }

  bool done() { return stepIsDone(*this)(); }
};

TEST_F(CoffeeStepsTest, BeansRiseInTheHopperAndAreGroundOnce) {
  const Rect hopper{105, 262, 110, 87};
  open("CoffeeGroundCoffeeScene");
  tap(kLever);
  EXPECT_EQ(heard("sound/icemaker.mp3"), 0);

  pourByTap(*this);
  wait(0.8F);
  const float halfFull = expectLiquidInside(hopper);
  waitFor("coffe/make/kff/make_jt.png");
  const float full = expectLiquidInside(hopper);
  EXPECT_GT(full, halfFull + 30);

  tap(kLever);
  // A second tap during the grinding must not start it again, hence a single sound below.
  tap(kLever);
  wait(0.8F);
  EXPECT_LT(expectLiquidInside(hopper), full - 30);
  EXPECT_EQ(heard("sound/icemaker.mp3"), 1);
  EXPECT_EQ(audio().loopingEffectCount(), 2);

  wait(1.5F);
  EXPECT_TRUE(done());
  EXPECT_TRUE(liquidInSight().isEmpty());
  EXPECT_EQ(audio().loopingEffectCount(), 0);
}

TEST_F(CoffeeStepsTest, TheBlackCoffeeTakesTwoPressesAndAThirdFillsNothing) {
  open("CoffeeMakeCoffeeScene", kIced);
  const Vec2 button = waitFor(kBrewButton).centre();
  tap(button);
  EXPECT_EQ(count(kBrew), 0);  // The cup has not arrived.

  wait(1.1F);
  tap(button);
  wait(3.5F);
  tap(button);  // The cups are changing places.
  wait(1.2F);
  EXPECT_EQ(count(kBrew), 1);
  EXPECT_FALSE(done());

  tap(button);
  wait(4.7F);
  EXPECT_EQ(count(kBrew), 2);
  EXPECT_TRUE(done());

  tap(button);
  EXPECT_EQ(count(kBrew), 2);
  // Three sounds stand against two brews, so the sound does not tell how many cups were filled.
  EXPECT_EQ(heard("sound/pour_water.mp3"), 3);
  drive::goToNextStep(*this);
  EXPECT_EQ(audio().loopingEffectCount(), 0);
}

TEST_F(CoffeeStepsTest, ToningEndsWithMilkOrWithASecondShotAndWater) {
  // The containers are listed in the order in which they arrive. The step is done after the last
  // one: the second for Milky, the third for Iced.
  const std::map<int, std::vector<std::string>> containers{{kMilky, {"th_bcbh.png", "th_milk.png"}},
                                                           {kIced, {"th_bcbh.png", "th_bcbh.png", "th_water.png"}}};
  for (const auto& [goods, pictures] : containers) {
    open("CoffeeToneCoffeeScene", goods);
    const Seen coffee = waitFor("coffe/th/th_bxg?f.png");
    waitFor(text("Tilt left*"));
    for (const std::string& container : pictures) {
      waitFor("coffe/th/" + container);
      EXPECT_FALSE(done());
      wait(0.5F);
      // By the part of it that is in the window.
      tap(waitFor("coffe/th/" + container).at(0.3F, 0.6F));
      wait(1);
      EXPECT_FALSE(sees(text("Tilt left*")));
    }
    wait(2.8F);
    EXPECT_TRUE(done());
    // Two or three containers raise the coffee by the same 15 in total.
    EXPECT_NEAR(waitFor(same(coffee)).box.y, coffee.box.y + 15, 0.1F);
  }
}

TEST_F(CoffeeStepsTest, CoffeeRisesOnlyInsideTheFootedGlass) {
  const Rect hollow{140, 124, 104, 112};
  open("CoffeeFillingCoffeeScene", kMilky);
  EXPECT_TRUE(liquidInSight().isEmpty());
  pourByTilt(*this);
  // The glass is hollow from 124 to 236. Three looks at about 35 each bring the level to roughly
  // 229, just under the rim.
  float level = hollow.y;
  for (int look = 0; look < 3; ++look) {
    wait(1.7F);
    // Stores the new level and yields the old one, ready for the next look.
    const float before = std::exchange(level, expectLiquidInside(hollow));
    EXPECT_NEAR(level - before, 35, 6);
    // The pour began before the guide had slid in.
    EXPECT_FALSE(sees(text("Tilt left*")));
  }
  wait(0.7F);
  EXPECT_TRUE(done());
}

}  // namespace
}  // namespace sweetshop
