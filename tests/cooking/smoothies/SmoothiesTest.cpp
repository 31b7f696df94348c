/*
 * Plays smoothie orders from the hall and back, then checks the blender, machine, cream, cup,
 * jelly, topping and display screens one by one. The parameterised tests run for each flavour and
 * compare money and drink colour with the Flavour row; the others share the small helpers of
 * SmoothieTest. A hint covers some steps and swallows the first tap, so tests dismiss it or tilt
 * before they count on a tap. Choices, skips and pictures pass between screens through the shared
 * order, which tests read directly or see on the next screen.
 */
#include "drive/Cooking.h"
#include "drive/Finishing.h"
#include "game/screens/dialogs/CBPopLayer.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::Not;

constexpr auto kBlenderStep = "SmoothiesPourIceAndMilkScene";
constexpr auto kMachineStep = "SmoothiesMakeSmoothiesScene";
constexpr auto kCreamStep = "SmoothiesDaubButterScene";
constexpr auto kCups = "SmoothiesSelectCupScene";
constexpr auto kJellies = "SmoothiesSelectJamScene";
constexpr auto kToppings = "SmoothiesDecorateScene";
constexpr auto kDisplay = "SmoothiesDisplayScene";

constexpr auto kBack = "ui/ui_front_1.png";
constexpr auto kNext = "ui/ui_next_1.png";
constexpr auto kKnob = "smoothies/jb/jb_xzn.png";
constexpr auto kMachineButton = "smoothies/bsj/bsj_bsj_2.png";
constexpr auto kWhiteCream = "smoothies/nyg/nyg_ny_3.png";
constexpr auto kPlainCup = "smoothies/zl/bz/zl_bz_bl_1.png";

struct Flavour {
  const char* name;
  int goods;
  int price;
  const char* word;
  Color drink;
};

void PrintTo(const Flavour& flavour, std::ostream* out) { *out << flavour.name; }

constexpr Flavour kStrawberry{"Strawberry", 1, 79, "cm", {0xFF, 0x9D, 0xBB}};
constexpr Flavour kChocolate{"Chocolate", 8, 99, "qkl", {0xA9, 0x68, 0x3F}};
constexpr Vec2 kPlainDrink{133, 172};  // Clear of every flavour's pattern and of the first two cups' prints.
// How far a colour may be off and still match, since the drink is seen through the glass of its
// cup.
constexpr int kThroughGlass = 22;

class SmoothieOrderTest : public GameTest, public testing::WithParamInterface<Flavour> {};

TEST_P(SmoothieOrderTest, IsServedFromTheHallBackToTheHall) {
  const Flavour& flavour = GetParam();
  settings().setInt("RemainCoins", 200);
  open("HallScene", flavour.goods);
  playUntil("BuyFoodsScene");
  // Measured on arrival, before any food is bought, so the profit below can count cleaning, price
  // and ingredients separately.
  const int cleaningCoins = coinService().getRemainCoins() - 200;
  // The returned list includes the screen that play resumed from, so it begins with BuyFoodsScene
  // and does not name the hall.
  EXPECT_THAT(playUntil("HallScene"), ElementsAre("BuyFoodsScene", kBlenderStep, kMachineStep, kCreamStep, kCups,
                                                  kJellies, kToppings, kDisplay));

  const GameService& game = gameService();
  const int profit = cleaningCoins + flavour.price - game.recipeCost(game.getGoodsInfoById(flavour.goods));
  EXPECT_EQ(coinService().getRemainCoins(), 200 + profit);
  EXPECT_THAT(game.getCurrentLevelData(), ElementsAre(CustomerResult{true, profit}));
  for (const FoodInfo& food : game.getAllFoodsInfo()) EXPECT_EQ(game.getFoodStores(food.id), 0);
  ASSERT_EQ(game.getPhotosCount(), 1);
  EXPECT_THAT(pixel(Image::load(game.getPhotosPaths().front()).value(), kPlainDrink),
              isColor(flavour.drink, kThroughGlass));
  EXPECT_EQ(audio().loopingEffectCount(), 0);
}

TEST_P(SmoothieOrderTest, StreamReachesTheCupInATallWindow) {
  launch({.size = {640, 1136}});
  open(kMachineStep, GetParam().goods);
  tap(kMachineButton);
  wait(0.5F);
  EXPECT_EQ(heard("sound/icemaker.mp3"), 0) << "the first tap only dismisses the hint";
  tap(kMachineButton);
  wait(0.1F);
  EXPECT_TRUE(sees(format("smoothies/bsj/bsj_%s_1.png", GetParam().word)));
  // One picture serves all three heights, so the stream has to be unbroken at the same moment from
  // 285 down to 100.
  const Image pouring = shot();
  for (const float y : {285.F, 210.F, 100.F}) {
    EXPECT_THAT(pixel(pouring, {163, y}), isColor(GetParam().drink, kThroughGlass)) << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Every, SmoothieOrderTest,
                         testing::Values(kStrawberry, Flavour{"GreenTea", 3, 89, "mc", {0xA5, 0xD4, 0x6F}},
                                         Flavour{"Vanilla", 6, 99, "xc", {0xFF, 0xDF, 0x80}}, kChocolate),
                         testing::PrintToStringParamName());

class SmoothieTest : public GameTest {
 protected:
  bool isDone() { return drive::stepIsDone(*this)(); }
  bool hintWantsATap() { return sees(ofClass("HintDismissButton")); }
  // A point near the left edge, away from the containers and buttons the tests use.
  void dismissHint() { tap(window(0.1F, 0.5F)); }
  void arriveAt(const char* name) {
    // Waiting for the name is not enough: the change of screen has to finish before the next tap
    // or key counts.
    waitUntil([&] { return screen() == name; }, name);
    settle();
  }
  void skip() {
    tap("ui/ui_skip_1.png");
    leaveBy("ui/ui_ok_1.png");
  }
};

TEST_F(SmoothieTest, FirstTapOnlyDismissesTheHintUnlessATiltHasDoneSo) {
  open(kBlenderStep);
  waitFor(ofClass("HintDismissButton"));
  // The tap lands on the jug itself, yet it may only remove the hint; no pouring is heard in the
  // two seconds after.
  tap("smoothies/jb/jb_bkbh.png");
  wait(2);
  EXPECT_FALSE(hintWantsATap());
  EXPECT_EQ(heard("sound/pour_water.mp3"), 0);

  drive::pourByTap(*this);
  waitFor(ofClass("HintDismissButton"));
  // Here no tap comes first: the tilt removes the new hint and pours at once, which makes the
  // second sound.
  drive::pourByTilt(*this);
  EXPECT_FALSE(hintWantsATap());
  EXPECT_EQ(heard("sound/pour_water.mp3"), 2);
}

TEST_F(SmoothieTest, HintDoesNotTakeATapMeantForADialog) {
  open(kBlenderStep);
  // The question opens before the hint appears, and its button must still get the tap.
  tap("ui/ui_skip_1.png");
  waitFor(ofClass("HintDismissButton"));
  tap("ui/ui_ok_1.png");
  EXPECT_TRUE(order().skippedSteps.contains(0));
}

TEST_F(SmoothieTest, KnobMixesOnceAndNeedNotWaitForTheLid) {
  open(kBlenderStep, kChocolate.goods);
  drive::pourByTilt(*this);
  drive::pourByTilt(*this);
  tap(kKnob);
  // The second tap comes while the first is being carried out and must start neither a new mix nor
  // a second sound.
  tap(kKnob);
  wait(2.7F);
  EXPECT_FALSE(isDone());
  EXPECT_FALSE(hintWantsATap());
  EXPECT_EQ(audio().loopingEffectCount(), 1);
  wait(1);
  EXPECT_TRUE(isDone());
  EXPECT_EQ(heard("sound/juicing.mp3"), 1);
  EXPECT_EQ(audio().loopingEffectCount(), 0);
  EXPECT_TRUE(sees("smoothies/jb/jb_c?_3.png"));
  EXPECT_FALSE(sees(picture("smoothies/jb/jb_mask.png") | picture("smoothies/jb/jb_bk_2.png")));
}

TEST_F(SmoothieTest, CreamCanBeChangedButNotWhileItIsPiped) {
  open(kCreamStep);
  dismissHint();
  drive::pickFromBar(*this, 0);
  // Picked while the first cream is still being piped, so it must be ignored: the step ends with
  // the white cream of item 0.
  drive::pickFromBar(*this, 1);
  wait(2.5F);
  EXPECT_FALSE(isDone());
  wait(1.5F);
  EXPECT_TRUE(isDone());
  EXPECT_TRUE(sees(kWhiteCream));

  drive::pickFromBar(*this, 1);
  wait(1);
  // The new cream replaces the old one, so one picture of it is left and none of the white.
  EXPECT_EQ(count("smoothies/nyg/nyg_ny1_?.png"), 1);
  EXPECT_FALSE(sees("smoothies/nyg/nyg_ny_?.png"));
  leaveBy(kNext);
  arriveAt(kCups);
  EXPECT_EQ(order().cupIndex, 1);
  EXPECT_TRUE(sees("smoothies/nyg/nyg_ny1_3.png"));
}

TEST_F(SmoothieTest, SkippingEveryStepLeavesWhiteCreamAndCostsTheirValue) {
  open(kBlenderStep, kStrawberry.goods);
  // Emptied on purpose, so the white cream seen later has to come from skipping the step and not
  // from how the order was opened.
  order().smoothieDaubImage.clear();
  const int coins = coinService().getRemainCoins();
  skip();
  for (const char* step : {kMachineStep, kCreamStep}) {
    arriveAt(step);
    dismissHint();
    skip();
  }
  arriveAt(kCups);
  EXPECT_TRUE(sees(kWhiteCream));
  playUntil(kDisplay);
  // The three skipped steps take off 20, 20 and 25, so of the 79 for strawberry 14 are paid.
  EXPECT_EQ(coinService().getRemainCoins(), coins + kStrawberry.price - 20 - 20 - 25);
}

TEST_F(SmoothieTest, BackLeadsThroughEveryScreenToTheShop) {
  open(kToppings);
  for (const char* previous : {kJellies, kCups, kCreamStep, kMachineStep, kBlenderStep, "BuyFoodsScene"}) {
    // The next key press has to wait until the previous screen has settled, which arriveAt sees
    // to.
    press(Key::kBack);
    arriveAt(previous);
  }
}

TEST_F(SmoothieTest, OnlyNextKeepsAChoice) {
  open(kCups);
  drive::pickFromBar(*this);
  // Undo starts the same screen afresh with the plain cup, and the cup just picked is dropped.
  leaveBy("uiall/uiall_button_undo.png");
  settle();
  EXPECT_EQ(screen(), kCups);
  EXPECT_TRUE(sees(kPlainCup));

  play();
  EXPECT_TRUE(sees("smoothies/zl/bz/zl_bz_bl_2.png"));
  drive::pickFromBar(*this);
  EXPECT_TRUE(sees("smoothies/zl/jll/zl_jll_jll_2.png"));
  EXPECT_FALSE(sees(kWhiteCream));
  leaveBy(kBack);
  settle();
  // Going back drops the second cup too, although Next had already taken it on to the jelly
  // screen.
  EXPECT_EQ(order().smoothieCupImage, kPlainCup);

  // Both screens are left without a choice, so the plain cup and the white cream have to reach the
  // toppings.
  for (int choice = 0; choice < 2; ++choice) {
    leaveBy(kNext);
    settle();
  }
  EXPECT_EQ(screen(), kToppings);
  EXPECT_TRUE(sees(kPlainCup));
  EXPECT_TRUE(sees(kWhiteCream));
}

TEST_F(SmoothieTest, EachBarUnlocksItsOwnItems) {
  settings().setInt("RemainDiamonds", 120);
  for (const auto& [bar, key] : {std::pair{kCreamStep, "KeySelectSmoothiesIAPDaub_2"},
                                 {kCups, "KeySelectSmoothiesIAPCup_2"},
                                 {kJellies, "KeySelectSmoothiesIAPJam_2"}}) {
    open(bar);
    dismissHint();
    drive::pickFromBar(*this, 2);
    wait(1);
    // Picking the locked item only asks; nothing may be unlocked until the pop-up is confirmed.
    // The three purchases together use up exactly the 120 diamonds.
    EXPECT_FALSE(settings().getBool(key)) << key;
    tap(node<CBPopLayer>()->getOKButton()->worldBox().centre());
    EXPECT_TRUE(settings().getBool(key)) << key;
  }
  EXPECT_EQ(coinService().getRemainDiamonds(), 0);
}

class CupsInEveryWindow : public SmoothieTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(CupsInEveryWindow, TheFirstCupsRimIsNotUnderTheUndo) {
  launch({.size = GetParam()});
  open(kCups);
  wait(3);
  const Seen smoothie = waitFor(kPlainCup);
  const Rect first = waitFor(picture("smoothies/sl/bz/bz_xz_bl_1.png")).box;
  // A point a quarter of the way along the first cup and 6 below its top, where a finger may well
  // land on the rim.
  tap(Vec2{first.x + 0.25F * first.width, first.top() - 6});
  wait(0.5F);
  // Undo would rebuild the screen with an equal picture, so the test asks for the very node seen
  // before the tap.
  EXPECT_TRUE(sees(same(smoothie))) << "the step was not started afresh";
  EXPECT_EQ(heard("sound/sub_button.mp3"), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CupsInEveryWindow, testing::ValuesIn(kWindowShapes),
                         testing::PrintToStringParamName());

TEST_F(SmoothieTest, IsServedAsDecoratedAndBittenOutOfItsCup) {
  constexpr Color kRim{0xE6, 0xF6, 0xFF};
  constexpr Vec2 kOnRim{160, 243};
  constexpr Vec2 kUnderRim{160, 228};
  open(kToppings, kStrawberry.goods);
  drive::pickTopping(*this, 2, 0);
  drag("zl/*", Vec2{110, 340});
  // The colour is read on the topping screen, to be found again in the photo after serving.
  const Rgba topping = pixel({110, 340});
  drive::confirmChoice(*this);
  settle();
  wait(1);
  // The photo has no stars twinkling over it.
  const auto photo = [&] {
    tap("ui/ui_home_1.png");
    // Loads the file named in the latest save, so each call gives the state at that moment.
    return Image::load(calls("saveToAlbumWithFile").back().at(0).asString()).value();
  };
  EXPECT_THAT(pixel(photo(), {111, 340}), isColor({topping.r, topping.g, topping.b}, 30));
  EXPECT_THAT(pixel(photo(), kUnderRim), isColor(kStrawberry.drink, kThroughGlass));

  // The bite takes the drink below the rim, while the rim itself must keep its colour because the
  // cup is not eaten.
  tap(kOnRim);
  wait(3);
  EXPECT_THAT(pixel(photo(), kUnderRim), Not(isColor(kStrawberry.drink, kThroughGlass)));
  EXPECT_THAT(pixel(photo(), kOnRim), isColor(kRim, 6));
}

}  // namespace
}  // namespace sweetshop
