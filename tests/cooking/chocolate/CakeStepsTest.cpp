/*
 * Exercises the steps of the chocolate cake one at a time, from the mixing bowl to the glaze, as
 * well as the whole chain forwards, backwards and skipped. The bowl tests depend on order: both
 * powders go in first, then egg and butter, then sugar, vanilla and water, and at last the spoon.
 * The helpers bring the scene to the stage a test is about, and the test then does by hand what it
 * wants to check.
 */
#include "drive/Cooking.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;

constexpr auto kMixing = "ChocolateMakeMixtureScene";
constexpr auto kGlazing = "ChocolatePourChocolateJamOnCake";

constexpr auto kBowl = "cl_wan.png";
constexpr auto kEgg = "mudtorte/jl/cl_jdt.png";
constexpr auto kButter = "mudtorte/jl/cl_mf_2.png";
constexpr auto kSugar = "mudtorte/jl/cl_bt.png";
constexpr auto kVanilla = "mudtorte/jl/cl_xcj.png";
constexpr auto kWater = "mudtorte/jl/cl_sh.png";
constexpr auto kSpoon = "mudtorte/jl/cl_jb.png";

class CakeStepsTest : public GameTest {
 protected:
  // Leaves the bowl ready for egg and butter. The first powder is poured by tapping and the second
  // by tilting, so both ways of pouring are used.
  void siftBothPowders() {
    open(kMixing);
    drive::pourByTap(*this);
    drive::pourByTilt(*this);
  }

  // Picks one of the three and taps it; returns when it has gone.
  void use(const char* tool) {
    tap(tool);
    tap(tool);
    // Counting pictures out of sight as well keeps a tool that has merely left the window from
    // passing as gone.
    waitUntilGone(picture(tool).evenOutOfSight());
  }
};

TEST_F(CakeStepsTest, TheFiveStepsLeadToTheDecoratingOfAGlazedCake) {
  constexpr int kMatchaCake = 14;
  open(kMixing, kMatchaCake);
  EXPECT_THAT(playUntil("ChocolateDecorateScene"),
              ElementsAre(kMixing, "ChocolatePourChocolateMixtureScene", "ChocolateBakeChocolateMixtureScene",
                          "ChocolateSelectTasteToBoilScene", kGlazing));
  EXPECT_EQ(waitFor("mudtorte/tj/tj_jam_cover_5.png").opacity, kOpaque);
  EXPECT_TRUE(order().skippedSteps.empty());
  EXPECT_EQ(audio().loopingEffectCount(), 0);
  // The first entry spells out its type and the others take it over, which is what lets the list
  // be deduced.
  for (const auto& [sound, times] : {std::pair{"shake_salt", 3},
                                     {"pour_water", 2},
                                     {"mix", 1},
                                     {"oven_start", 2},
                                     {"time_count", 1},
                                     {"oven_end", 1},
                                     {"fry", 1}}) {
    EXPECT_EQ(heard("sound/" + std::string(sound) + ".mp3"), times) << sound;
  }
}

TEST_F(CakeStepsTest, EachCakeIsServedFromTheShopToTheHall) {
  constexpr int kIngredientsCost = 27;
  struct Cake {
    int goods, glaze, price;
  };
  settings().setInt("RemainCoins", 100);
  // Photos pile up from order to order, so the expected count runs 1, 2, 3, 4, while the level
  // data holds a single result each time.
  int served = 0;
  for (const Cake& cake : {Cake{5, 1, 102}, {7, 3, 112}, {10, 6, 122}, {14, 5, 132}}) {
    SCOPED_TRACE(cake.goods);
    open("BuyFoodsScene", cake.goods);
    // Coins carry over between the rounds and have to be read afresh in each.
    const int coins = coinService().getRemainCoins();
    playUntil("ChocolateSelectCandleScene");
    EXPECT_TRUE(sees("mudtorte/tj/tj_jam_cover_" + std::to_string(cake.glaze) + ".png"));
    playUntil("HallScene");

    const int profit = cake.price - kIngredientsCost;
    EXPECT_EQ(coinService().getRemainCoins(), coins + profit);
    EXPECT_THAT(gameService().getCurrentLevelData(), ElementsAre(CustomerResult{.served = true, .profit = profit}));
    for (const FoodInfo& food : gameService().getAllFoodsInfo()) EXPECT_EQ(gameService().getFoodStores(food.id), 0);
    EXPECT_EQ(gameService().getPhotosCount(), ++served);
  }
}

TEST_F(CakeStepsTest, SkippingEveryStepLeavesTheCakeUnglazed) {
  open(kMixing);
  for (int key = 0; key < 5; ++key) {
    tap("ui/ui_skip_1.png");
    tap("ui/ui_ok_1.png");
    wait(1.2F);
    // The keys are sorted, so the last entry is the newest skip: 0 after the first step, 4 after
    // the fifth.
    EXPECT_EQ(order().skippedSteps.rbegin()->first, key);
  }
  EXPECT_EQ(screen(), "ChocolateDecorateScene");
  EXPECT_TRUE(sees("mudtorte/tj/tj_dgp.png"));
  EXPECT_FALSE(sees("mudtorte/tj/tj_jam_cover_*"));
}

TEST_F(CakeStepsTest, BackLeadsThroughEveryStepToTheShop) {
  open(kGlazing);
  // The glazing scene was opened directly, so Back has to know the earlier scenes without their
  // having been played.
  for (const char* previous : {"ChocolateSelectTasteToBoilScene", "ChocolateBakeChocolateMixtureScene",
                               "ChocolatePourChocolateMixtureScene", kMixing, "BuyFoodsScene"}) {
    press(Key::kBack);
    wait(1.2F);
    EXPECT_EQ(screen(), previous);
  }
}

TEST_F(CakeStepsTest, WhatIsDroppedBesideTheBowlGoesHome) {
  siftBothPowders();
  // The finger stays down between the two slides. Over the bowl the egg changes its picture, but
  // it is the place of release that counts, so it returns to its starting point.
  down(kEgg);
  slide(kBowl);
  EXPECT_TRUE(sees("mudtorte/jl/cl_jdk.png"));
  slide({20, 300});
  up();
  EXPECT_LT(distance(waitFor(kEgg).centre(), {96, 336}), 0.01F);

  drag(kButter, kBowl);
  wait(1);
  // Butter alone is not enough; the next three ingredients appear once the egg has followed.
  EXPECT_FALSE(sees(kSugar));
  drag(kEgg, kBowl);
  wait(1);
  EXPECT_TRUE(sees(kSugar));
  EXPECT_TRUE(sees(text("Sugar, vanilla, water*")));
}

TEST_F(CakeStepsTest, TheThreeGoInOneAtATimeAndSugarAfterWaterIsInvisible) {
  siftBothPowders();
  drive::dropEggAndButter(*this);
  tap(kWater);
  // Water is already picked here. The tap on sugar must not start a second ingredient, and the
  // next tap on water still pours it.
  tap(kSugar);
  EXPECT_FALSE(sees(ofClass("LQShakeAccelerateSprite")));
  tap(kWater);
  waitUntilGone(picture(kWater).evenOutOfSight());
  EXPECT_FALSE(sees(picture("cl_mf.png") | picture("cl_kkf.png") | picture("cl_mf_3.png") | picture(kButter)));

  use(kSugar);
  EXPECT_FALSE(sees("cl_mf_4.png"));
  wait(1);
  // Two of the three are in. The spoon has to wait for vanilla.
  EXPECT_FALSE(sees(kSpoon));
  use(kVanilla);
  waitFor(kSpoon);
}

TEST_F(CakeStepsTest, OnlyMovesInsideTheBowlCountAsStirring) {
  siftBothPowders();
  drive::dropEggAndButter(*this);
  for (const char* tool : {kVanilla, kSugar, kWater}) use(tool);
  wait(1);

  const auto wiggle = [this](float y, int moves) {
    down(waitFor(kSpoon).at(0.2F, 0.2F));
    // The x alternates between 160 and 161, so that successive moves differ in position.
    for (int i = 0; i < moves; ++i) move({160 + static_cast<float>(i % 2), y});
    up();
  };
  // The bowl's reach ends 90 above y 144: at 235 even 200 moves count for nothing, while at 233
  // they count.
  wiggle(144 + 91, 200);
  EXPECT_EQ(heard("sound/mix.mp3"), 0);
  wiggle(144 + 89, 100);
  wiggle(140, 26);
  wait(1);
  // The 100 and 26 moves inside the bowl make 126, and at 2 each they give an opacity of 252. One
  // more move completes the step.
  EXPECT_EQ(waitFor("cl_mf_8.png").opacity, 252);
  EXPECT_FALSE(drive::stepIsDone(*this)());
  wiggle(150, 1);
  wait(1);
  EXPECT_TRUE(drive::stepIsDone(*this)());
}

TEST_F(CakeStepsTest, AnyTouchClearsTheHintOffTheStove) {
  open("ChocolateSelectTasteToBoilScene");
  // Without first seeing the hint, its absence after the tap would prove nothing.
  waitFor("uiall/uiall_dhk.png");
  tap({40, 300});
  EXPECT_FALSE(sees("uiall/uiall_dhk.png"));
}

}  // namespace
}  // namespace sweetshop
