/*
 * Plays the last steps of an ice cream, from piping through sauce and toppings to the bites on the
 * display screen, and judges them by positions and by pixel colours. Most colour checks read the
 * same two points, the peak and the flank, so a test can rub one and see that the other stays as
 * it was. Work is carried from screen to screen by goOn, and several tests depend on what an
 * earlier screen left in the serving.
 */
#include "drive/Cooking.h"
#include "drive/Finishing.h"
#include "drive/IceCream.h"
#include "game/state/GameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

constexpr auto kPiping = "CreamFillingCreamScene";
constexpr auto kSauce = "CreamOrnamentCreamScene";

constexpr auto kPortion = "rosefrostcup/bjl/bjl_bjl.png";
constexpr auto kBag = "rosefrostcup/bjl/bjl_sz_2.png";
constexpr auto kUndo = "uiall/uiall_button_undo.png";
constexpr auto kCoinBag = "ui/ui_jbt_?.png";
constexpr float kAbout = 0.01F;

// Places on the one portion with which the later screens open, farther apart than a finger reaches.
constexpr Vec2 kPeak{166, 292};
// The distance to the peak is 36 across and 38 down, about 52 points in all.
constexpr Vec2 kFlank{130, 254};
constexpr Color kPinkCream{0xff, 0xb0, 0xca};
constexpr Color kWhiteCream{0xff, 0xf3, 0xea};
constexpr Color kStrawberrySauce{0xf2, 0x49, 0x5c};
constexpr Color kChocolateSauce{0x7d, 0x45, 0x26};

class CreamFinishingTest : public GameTest {
 protected:
  // A stroke of two points: the finger moves, yet stays well away from the other place under test.
  void rubAt(Vec2 point) { drag(point, point + Vec2{2, 0}); }

  void expectColours(Color peak, Color flank) {
    // Both colours come from one shot, so they belong to the same frame.
    const Image image = shot();
    EXPECT_THAT(pixel(image, kPeak), isColor(peak));
    EXPECT_THAT(pixel(image, kFlank), isColor(flank));
  }

  void goOn() {
    drive::confirmChoice(*this);
    settle();
  }
};

TEST_F(CreamFinishingTest, OnlyALoadedBagLeavesAPortionAndUndoStartsAfresh) {
  open(kPiping);
  const Vec2 home = waitFor(kBag).centre();
  drag(kBag, {240, 200});
  wait(1);
  // An empty bag goes back to where it was taken from and leaves no portion behind.
  EXPECT_EQ(waitFor(kBag).centre(), home);
  EXPECT_FALSE(sees(kPortion));
  EXPECT_FALSE(drive::stepIsDone(*this)());

  drive::pipePortion(*this, {190, 200});
  wait(1);
  EXPECT_EQ(count(kPortion), 1);
  EXPECT_LT(distance(waitFor(kPortion).centre(), {190, 200}), 0.1F);
  EXPECT_TRUE(drive::stepIsDone(*this)());

  // Another cup is chosen first, so that the index of 0 below proves that undo resets the cup as
  // well as the portions.
  drive::pickFromBar(*this, 1);
  tap(kUndo);
  wait(1);
  EXPECT_FALSE(sees(kPortion));
  EXPECT_FALSE(drive::stepIsDone(*this)());
  EXPECT_EQ(order().cupIndex, 0);
}

TEST_F(CreamFinishingTest, PortionsKeepTheirPlacesInTheChosenCupThroughUndoAndBack) {
  constexpr auto kSecondCup = "rosefrostcup/zl/rq/zl_rq_rqq_2.png";
  open(kPiping);
  drive::pipePortion(*this, {190, 200});
  drag(kPortion, {180, 210});
  drive::pickFromBar(*this, 1);
  // Measured from the cup, so the result does not depend on where a screen puts the whole serving.
  // The second cup must have been picked before this is called.
  const auto offset = [&] { return waitFor(kPortion).centre() - waitFor(kSecondCup).centre(); };
  const Vec2 piped = offset();
  // The portion was dropped at (180, 210) and the cup's centre is at (192, 120), which gives -12
  // and 90.
  EXPECT_LT(distance(piped, {-12, 90}), 0.1F);

  goOn();
  // Undo on the sauce screen must take off the sauce and leave the portions from the screen
  // before.
  drive::pickFromBar(*this, 1);
  tap(kUndo);
  goOn();
  press(Key::kBack);
  wait(1);
  EXPECT_EQ(screen(), kSauce);
  EXPECT_LT(distance(offset(), piped), 0.1F);
}

TEST_F(CreamFinishingTest, SauceAppearsOnlyWhereRubbedAndInLayers) {
  open(kSauce);
  rubAt(kPeak);
  drive::pickFromBar(*this, 0);
  // Picking a sauce changes no colour yet; it takes the rub that follows.
  expectColours(kPinkCream, kWhiteCream);
  rubAt(kPeak);
  expectColours(kStrawberrySauce, kWhiteCream);

  drive::pickFromBar(*this, 1);
  // The second sauce must not wipe out or recolour the first where that was already rubbed on.
  expectColours(kStrawberrySauce, kWhiteCream);
  rubAt(kFlank);
  expectColours(kStrawberrySauce, kChocolateSauce);

  // Two steps: past the toppings, where nothing is picked, and on to the display.
  goOn();
  goOn();
  EXPECT_EQ(screen(), "CreamDisplayScene");
  expectColours(kStrawberrySauce, kChocolateSauce);
}

TEST_F(CreamFinishingTest, NoSauceShowsAnywhereBeforeItIsRubbedOn) {
  for (int sauce = 0; sauce < 10; ++sauce) {
    open(kSauce);
    wait(2);
    const Image plain = shot();
    Node* serving = node<Sprite>(kPortion)->parent();
    // At z -1 the sauce picture is drawn behind the cream, so a pixel that changes is one where
    // the sauce sticks out past it. The file names count from 1, hence sauce 0 loads number 1.
    place(serving, format("rosefrostcup/zl/jl/zl_jl_jl_%d.png", sauce + 1), {.points = {160, 251}, .z = -1});
    const Image covered = shot();
    int showing = 0;
    for (int y = 190; y < 315; ++y) {
      for (int x = 90; x < 230; ++x) {
        const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
        // Adds one for a pixel whose green differs by more than 40; smaller differences are let
        // through. The loops cover 140 by 125 points around the portion.
        showing += std::abs(pixel(plain, at).g - pixel(covered, at).g) > 40;
      }
    }
    EXPECT_EQ(showing, 0) << sauce;
  }
}

TEST_F(CreamFinishingTest, UndoTakesTheSauceOff) {
  open(kSauce);
  EXPECT_FALSE(sees(kUndo));
  drive::pickFromBar(*this, 0);
  rubAt(kPeak);
  tap(kUndo);
  step();
  // Rubbing again after undo shows that the sauce is really gone and not just covered up, for a
  // leftover layer would come through here.
  rubAt(kPeak);
  expectColours(kPinkCream, kWhiteCream);
}

TEST_F(CreamFinishingTest, ABiteTakesCreamAndToppingButNotTheCup) {
  constexpr Vec2 kTopping{160, 240};
  constexpr Vec2 kOnTheCup{172, 170};
  open("CreamDecorateScene");
  drive::pickTopping(*this, 2, 0);
  wait(1);
  // Both colours are read before the display opens, and serve there as the measure for what a bite
  // may change.
  const Rgba strawberry = pixel(kTopping);
  const Rgba cup = pixel(kOnTheCup);
  goOn();
  EXPECT_EQ(pixel(kTopping), strawberry);

  tap(kTopping);
  tap(kOnTheCup);
  wait(1);
  EXPECT_GT(pixel(kTopping).g, pixel(kTopping).r) << "the green cloth shows";
  EXPECT_EQ(pixel(kOnTheCup), cup);
}

TEST_F(CreamFinishingTest, WithoutRenderTexturesSauceShowsAtOnceAndToppingsReachTheDisplay) {
  launch({.renderTextures = false});
  open(kSauce);
  drive::pickFromBar(*this, 0);
  // No rub comes before this check: without render textures the picked sauce covers both places at
  // once.
  expectColours(kStrawberrySauce, kStrawberrySauce);
  drive::pickFromBar(*this, 1);
  goOn();
  drive::pickTopping(*this, 2, 0);
  drag("zl/*", {200, 230});
  goOn();

  EXPECT_EQ(screen(), "CreamDisplayScene");
  drag("zl/*", kPeak);
  tap(kPeak);
  // The drag and the tap count as a bite each, although the topping stays put and the colours
  // below do not change.
  EXPECT_EQ(heard("sound/bite.mp3"), 2);
  EXPECT_LT(distance(waitFor("zl/*").centre(), {200, 230}), 0.1F);
  expectColours(kChocolateSauce, kChocolateSauce);
}

// Runs once for each window shape, since the places of the bag and the undo button depend on it.
class CoinBagOnThePipingStep : public GameTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(CoinBagOnThePipingStep, StandsApartFromUndoAndATapOnItOffersAVideo) {
  launch({.size = GetParam()});
  video(1);
  open(kPiping);
  wait(5);
  const Rect bag = waitFor(kCoinBag).box;
  // The bag's lower edge must not reach below the top of the undo button; the small allowance
  // absorbs rounding.
  EXPECT_GE(bag.y + kAbout, waitFor(kUndo).box.top());

  // The foot of the sack, which its picture draws 3.5 to 6.5 points above its bottom as the sack hops.
  tap(Vec2{bag.centre().x, bag.y + 8});
  EXPECT_TRUE(sees(ofClass("WarningPopLayer")));
  EXPECT_EQ(heard("sound/sub_button.mp3"), 0) << "undo did not start the step again";
}

INSTANTIATE_TEST_SUITE_P(Windows, CoinBagOnThePipingStep, testing::ValuesIn(kWindowShapes),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace sweetshop
