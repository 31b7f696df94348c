/*
 * Plays the ice cream from cutting the strawberry to piping, and one whole order from the hall
 * back to the hall. The single-step tests open a screen directly and use drive helpers to get past
 * the parts they do not check, while gestures under test are spelled out with down, slide, move
 * and up. Many checks are about timing, so the waits are chosen to fall just before or just after
 * a change; altering one can make a test pass without proving anything.
 */
#include "drive/Cooking.h"
#include "drive/IceCream.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;

constexpr auto kCutting = "CreamCutStrawberryScene";
constexpr auto kJuicer = "CreamMakeStrawberryJuicerScene";
constexpr auto kMixing = "CreamChargingHandleScene";
constexpr auto kMould = "CreamFillingMoldScene";
constexpr auto kFreezer = "CreamColdStorageScene";
constexpr auto kPiping = "CreamFillingCreamScene";

constexpr auto kKnife = "qg_dao.png";
constexpr auto kLine = "qg_xx.png";
constexpr auto kEgg = "rosefrostcup/yl/yl_egg_1.png";
constexpr auto kStick = "rosefrostcup/yl/yl_jb.png";
constexpr auto kBag = "rosefrostcup/bjl/bjl_sz_2.png";

class CreamStepsTest : public GameTest {
 protected:
  // stepIsDone hands back a condition that can be waited on; the second pair of brackets asks it
  // right now.
  bool isDone() { return drive::stepIsDone(*this)(); }

  // Whether it shows at any moment of the next seconds: the lines blink.
  bool everSees(const Query& query) {
    // Stops at the first sighting, but a false answer uses up all 120 frames. Checks that follow
    // it therefore see a later moment of the scene.
    for (int frame = 0; frame < 120; ++frame, step()) {
      if (sees(query)) return true;
    }
    return false;
  }

  // Cuts across the top and then down the middle, without waiting afterwards: the two halves are
  // still turning over when this returns.
  void halveStrawberry() {
    open(kCutting);
    drag({90, 278}, {230, 278});
    drag({160, 280}, {160, 150});
  }
};

class CreamOrderTest : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(CreamOrderTest, IsServedFromTheHallToTheHall) {
  // Comes to 100, so the 100 coins stored below must have become 200 by the end.
  constexpr int kProfit = 35 + 93 - 28;  // The cleaning and the price, less the ingredients.
  // Stored before the launch, so that the game starts with this sum.
  settings().setInt("RemainCoins", 100);
  launch({.renderTextures = GetParam()});
  open("HallScene", 0);
  playUntil("BuyFoodsScene");
  // The list holds the screens played on the way, from the shop on, and leaves out the hall where
  // play stops.
  EXPECT_THAT(playUntil("HallScene"),
              ElementsAre("BuyFoodsScene", kCutting, kJuicer, kMixing, kMould, kFreezer, kPiping,
                          "CreamOrnamentCreamScene", "CreamDecorateScene", "CreamDisplayScene"));

  EXPECT_EQ(coinService().getRemainCoins(), 100 + kProfit);
  EXPECT_THAT(gameService().getCurrentLevelData(), ElementsAre(CustomerResult{.served = true, .profit = kProfit}));
  // What was bought for the order is used up by it.
  for (const FoodInfo& food : gameService().getAllFoodsInfo()) EXPECT_EQ(gameService().getFoodStores(food.id), 0);
  // An assertion that ends the test, because front() on an empty list of paths would be undefined.
  ASSERT_EQ(gameService().getPhotosCount(), 1);
  const Image photo = Image::load(gameService().getPhotosPaths().front()).value();
  EXPECT_THAT(pixel(photo, {172, 170}), isColor({0x6e, 0xc6, 0xf5}, 14)) << "the cup";
  EXPECT_THAT(pixel(photo, {166, 292}), isColor({0xf2, 0x49, 0x5c}, 14)) << "the sauce on the peak";
  EXPECT_EQ(audio().loopingEffectCount(), 0);
  for (const auto& [sound, times] :
       {std::pair{"cut", 4}, {"icemaker", 1}, {"pour_water", 2}, {"shake_salt", 3}, {"mix", 1}}) {
    EXPECT_EQ(heard("sound/" + std::string(sound) + ".mp3"), times) << sound;
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutRenderTextures, CreamOrderTest, testing::Bool());

TEST_F(CreamStepsTest, SkipsLeadThroughEveryStepAndBackLeadsToTheShop) {
  open(kCutting);
  for (int key = 0; key < 5; ++key) {
    tap("ui/ui_skip_1.png");
    tap("ui/ui_ok_1.png");
    wait(0.7F);
    // The last key in the map is the highest one, so this shows that skips are entered as 0, 1, 2,
    // 3 and 4 in turn.
    EXPECT_EQ(order().skippedSteps.rbegin()->first, key);
  }
  EXPECT_EQ(screen(), kPiping);
  for (const char* previous : {kFreezer, kMould, kMixing, kJuicer, kCutting, "BuyFoodsScene"}) {
    press(Key::kBack);
    wait(0.7F);
    EXPECT_EQ(screen(), previous);
  }
}

TEST_F(CreamStepsTest, OnlyAStrokeThroughTheTopCutsAndOnlyWhenTheFingerLifts) {
  open(kCutting);
  // The stroke passes 78 points too low, and the tap is at the right height but does not move, so
  // neither may cut.
  drag({90, 200}, {230, 200});
  tap({160, 278});
  EXPECT_EQ(heard("sound/cut.mp3"), 0);
  EXPECT_TRUE(everSees(kKnife));

  down({90, 278});
  slide({160, 278});
  // The same finger turns down without lifting. The stroke is complete by now, yet the sound has
  // to wait for up(), and there must be one cut and not two.
  slide({160, 150});
  EXPECT_EQ(heard("sound/cut.mp3"), 0);
  up();
  wait(0.5F);
  EXPECT_EQ(heard("sound/cut.mp3"), 1);
  EXPECT_TRUE(sees("qg_cmq.png"));
  EXPECT_FALSE(sees("qg_cm.png"));
}

TEST_F(CreamStepsTest, AHalfSlicedWhileItTurnsOverGetsNoHints) {
  halveStrawberry();
  // Slices the right half at once, before it has finished turning.
  drag({214, 260}, {214, 160}, 0.1F);
  // Looks at the right half only, where x is above 160. The two checks after it show that the left
  // half does get its hints, so hints as such are working.
  EXPECT_FALSE(
      everSees((picture(kLine) | picture(kKnife)).where([](const Seen& seen) { return seen.centre().x > 160; })));
  EXPECT_TRUE(everSees(kLine));
  EXPECT_TRUE(everSees(kKnife));
  EXPECT_FALSE(isDone());
}

TEST_F(CreamStepsTest, OneQuickStrokeAcrossBothHalvesEndsTheStep) {
  halveStrawberry();
  drag({260, 210}, {60, 210}, 0.1F);
  EXPECT_FALSE(everSees(picture(kLine) | picture(kKnife)));
  // Two halves, each cut once, make four pieces.
  EXPECT_EQ(count("qg_lb_*"), 4);
  EXPECT_TRUE(isDone());
  EXPECT_TRUE(sees(text("Good job!")));
}

TEST_F(CreamStepsTest, TheJuicerRunsOnceAndFillsTheGlass) {
  constexpr Vec2 kInTheGlass{150, 160};
  open(kJuicer);
  tap({160, 240});
  wait(1);
  // A second tap while the juicer runs must neither stop it nor start it anew.
  tap({160, 240});
  EXPECT_TRUE(sees("rosefrostcup/make/make_off.png"));
  // A high green means the glass is still empty; the juice that fills it has a green of only 0x6f,
  // or 111.
  EXPECT_GT(pixel(kInTheGlass).g, 200);
  wait(5.2F);
  // The "off" picture shows while the juicer runs and the "on" picture once it has finished.
  EXPECT_TRUE(sees("rosefrostcup/make/make_on.png"));
  EXPECT_THAT(pixel(kInTheGlass), isColor({0xff, 0x6f, 0x86}));
  EXPECT_FALSE(isDone());

  tap({160, 240});
  wait(1);
  EXPECT_TRUE(isDone());
  EXPECT_EQ(heard("sound/icemaker.mp3"), 1);
  EXPECT_EQ(audio().loopingEffectCount(), 0);
}

TEST_F(CreamStepsTest, AStepThatEndsWhileSlidingOutLeavesTheGuideAlone) {
  open(kJuicer);
  tap({160, 240});
  // Falls between two moments known from the test above: at about 6.2 seconds the glass is full
  // and the step not yet done, and a second later it is. The step thus ends while its screen is
  // already sliding out.
  wait(6.3F);
  press(Key::kBack);
  wait(2);
  EXPECT_TRUE(sees(text("Swipe along the line*")));
}

TEST_F(CreamStepsTest, AnEggStaysWhereItIsDroppedAndTheOthersWaitForIt) {
  open(kMixing);
  drive::addCreamJuiceAndSugar(*this);
  waitFor(kEgg);
  wait(0.5F);
  // The first egg is dropped outside the bowl, so the second one, though dragged into it, has to
  // stay whole.
  drag({64, 360}, {50, 280});
  drag({256, 360}, {160, 200});
  EXPECT_EQ(count(kEgg), 3);

  drag({50, 280}, {160, 200});
  wait(0.8F);
  drag({256, 360}, {160, 200});
  wait(1.5F);
  // Two eggs are in and the third is still to come, so the milk must not show yet.
  EXPECT_EQ(count("rosefrostcup/yl/yl_egg_6.png"), 2);
  EXPECT_FALSE(sees("rosefrostcup/yl/yl_milk_1.png"));
}

TEST_F(CreamStepsTest, MixingTakesFourSecondsWithTheStickHeldInTheBowl) {
  open(kMixing);
  drive::addCreamJuiceAndSugar(*this);
  drive::crackEggs(*this);
  drive::addMilkAndVanillaAndSwitchOn(*this);
  down(kStick);
  move({160, 220});
  wait(2);
  // Out of the bowl, the 5 seconds do not count. The stick has been in for 2 + 1.5 = 3.5 seconds
  // when it is let go, which is short of four.
  move({160, 380});
  wait(5);
  move({160, 220});
  wait(1.5F);
  up();
  wait(5);
  EXPECT_FALSE(isDone());

  down(kStick);
  move({162, 220});
  // Adds to the 3.5 seconds from before, giving 4.7: letting go of the stick does not lose the
  // time already stirred.
  wait(1.2F);
  EXPECT_TRUE(isDone());
  EXPECT_EQ(audio().loopingEffectCount(), 0);
}

TEST_F(CreamStepsTest, TheFreezerCountsDownToZeroAndStops) {
  constexpr auto kZero = "rosefrostcup/ld/bx_djz_2.png";
  open(kFreezer);
  waitFor("rosefrostcup/ld/bx_djz_5.png", 0.2F);
  // A zero shows from the very start, so seeing one does not prove that the count is over.
  EXPECT_TRUE(sees(kZero));
  wait(2.9F);
  EXPECT_FALSE(sees(text("OK")));
  wait(2);
  // The expected place is a share of the window's width: 0.48 * 320 = 153.6.
  EXPECT_FLOAT_EQ(waitFor(kZero).box.x, 0.48F * 320);
  EXPECT_TRUE(sees(text("OK")));
  EXPECT_TRUE(isDone());
}

// At a tablet's shape the piping bag's knot lies close under the games button.
TEST_F(CreamStepsTest, TheBagIsTakenByItsKnotBesideTheGamesButtonAtRestAndAtTheTopOfItsBeat) {
  launch({.size = {768, 1024}});
  settings().setBool("MedalType_1", true);
  open(kPiping, 0);
  wait(3);
  constexpr Vec2 kKnot{274, 321.2F};
  // Tells whether the bag followed a finger that went 60 to the left. The place is read before
  // up(), because an empty bag returns home once it is let go.
  const auto bagMovesFromTheKnot = [&] {
    const Vec2 home = waitFor(kBag).box.origin();
    down(kKnot);
    slide(kKnot + Vec2{-60, -30});
    const Vec2 moved = waitFor(kBag).box.origin();
    up();
    return moved.x < home.x - 50;
  };
  constexpr auto kGamepad = "store/ui_game_1.png";
  // The button beats by scaling, so it is at rest when its box is as wide as its picture.
  waitUntil([&] { return waitFor(kGamepad).box.width == waitFor(kGamepad).size.width; }, "the beat to rest");
  EXPECT_TRUE(bagMovesFromTheKnot()) << "at rest";
  waitUntilGrown(kGamepad, 1.18F);
  EXPECT_TRUE(bagMovesFromTheKnot()) << "at the top of the beat";
  wait(1);
  // Still on the piping screen, so none of the touches went to the games button.
  EXPECT_EQ(screen(), kPiping);
}

}  // namespace
}  // namespace sweetshop
