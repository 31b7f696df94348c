/*
 * Drives the screens where toppings and candles are chosen, with their locks, prices, undo and
 * dragging, and the coin bag that shares the dish with them. Picks go through the drive helpers,
 * which take a place in the bar and, for toppings, the index of the item. A locked item answers
 * the pick with the unlock dialog instead of appearing on the cake, so the tests tell the cases
 * apart by looking for the dialog or for the item's picture. Only the data source test calls the
 * scenes' own methods.
 */
#include "cooking/kit/PickerScene.h"
#include "cooking/kit/ToppingsScene.h"
#include "drive/Aim.h"
#include "drive/Finishing.h"
#include "game/state/CoinService.h"
#include "support/GameTest.h"

// The pickers and the toppings scene, as the cake meets them.
namespace sweetshop {
namespace {

using drive::pickFromBar;
using drive::pickTopping;

constexpr auto kToppings = "ChocolateDecorateScene";
constexpr auto kCandles = "ChocolateSelectCandleScene";

constexpr auto kPadlock = "ui/ui_getfreeb.png";
constexpr auto kPay = "ui/ui_unlocktool_1.png";
constexpr auto kWatchVideo = "ui/ui_unlock_3.png";
constexpr auto kUndo = "uiall/uiall_button_undo.png";
constexpr auto kBack = "ui/ui_front_1.png";
constexpr auto kNext = "ui/ui_next_1.png";
constexpr auto kSweets = "uiall/ui_kl_1.png";
constexpr auto kAnyTopping = "zl/*";
constexpr auto kAnyCandle = "mudtorte/zl/lz/*";
constexpr auto kCoinBag = "ui/ui_jbt_?.png";

class ChoiceSceneTest : public GameTest {
 protected:
  const Query unlockDialog = ofClass("CBPopLayer");
  // Counts the padlocks that are scrolled out of the bar's view as well.
  int padlocks() { return count(picture(kPadlock).evenOutOfSight()); }
};

TEST_F(ChoiceSceneTest, LockedToppingsAskTheirPrice) {
  open(kToppings);
  for (const auto& [index, price] : {std::pair{3U, "20"}, {5U, "40"}, {6U, "60"}, {9U, "80"}, {11U, "100"}}) {
    // The remainder spreads the five samples over the kinds of topping: indices 3, 5, 6, 9 and 11
    // go to kinds 3, 1, 2, 1 and 3.
    pickTopping(*this, index % 4, index);
    waitFor(text(price).inside(unlockDialog));
    tap("ui/ui_gb_3.png");
    waitUntilGone(unlockDialog);
  }
  EXPECT_FALSE(sees(kAnyTopping));
}

TEST_F(ChoiceSceneTest, DiamondsUnlockForGoodAndAreTakenOnce) {
  settings().setInt("RemainDiamonds", 45);
  open(kToppings);
  pickTopping(*this, 0, 3);
  wait(1);
  // Kept as a point, so that the second tap lands on the same place even if the button is already
  // on its way out.
  const Vec2 pay = waitFor(kPay).centre();
  tap(pay);
  tap(pay);
  waitUntilGone(unlockDialog);
  // 45 - 20 = 25: the second tap did not take another 20.
  EXPECT_EQ(coinService().getRemainDiamonds(), 25);
  // Paying unlocks the topping but does not place it; that takes a fresh pick.
  EXPECT_FALSE(sees(kAnyTopping));

  wait(1);
  pickTopping(*this, 0, 3);
  EXPECT_TRUE(sees("zl/qt/zl_qt_qt_4.png"));

  pickTopping(*this, 0, 4);
  // The 25 diamonds left do not cover this one, so the shop opens, nothing is taken and the item
  // stays locked.
  tap(kPay);
  waitFor(ofClass("BuyDiamondLayer"));
  EXPECT_EQ(coinService().getRemainDiamonds(), 25);
  EXPECT_FALSE(settings().getBool("KeySelectDecorate1IAP_4"));
  EXPECT_EQ(storedAfterRestart("KeySelectDecorate1IAP_3"), Value(true));
}

TEST_F(ChoiceSceneTest, OnlyAWholeVideoFreesAnItemAndOnlyForTheVisit) {
  open(kCandles);
  EXPECT_EQ(padlocks(), 8);
  pickFromBar(*this, 2);
  // No video has been arranged yet, so a warning comes up. The unlock dialog stays open behind it
  // and is used again below.
  tap(kWatchVideo);
  tap(picture("ui/ui_ok_1.png").inside(ofClass("WarningPopLayer")));
  waitUntilGone(ofClass("WarningPopLayer"));
  wait(0.5F);

  video(2);
  tap(kWatchVideo);
  waitUntilGone(unlockDialog);
  // This video closes the dialog but earns nothing; the one set up next takes off a padlock.
  EXPECT_EQ(padlocks(), 8);

  video(1);
  pickFromBar(*this, 2);
  tap(kWatchVideo);
  waitUntilGone(unlockDialog);
  EXPECT_EQ(padlocks(), 7);
  EXPECT_FALSE(sees(kAnyCandle));
  pickFromBar(*this, 2);
  EXPECT_TRUE(sees("mudtorte/zl/lz/zl_lz_lz_3.png"));

  // Going back a screen and returning makes a new visit, in which the freed candle is locked
  // again.
  leaveBy(kBack);
  settle();
  leaveBy(kNext);
  settle();
  EXPECT_EQ(padlocks(), 8);
}

TEST_F(ChoiceSceneTest, OnlyTheNewestToppingDragsAndUndoTakesThemAll) {
  open(kToppings);
  EXPECT_FALSE(sees(kUndo));
  pickTopping(*this, 0, 0);
  drag("zl/qt/*", {160, 330});
  pickTopping(*this, 1, 0);
  // Tries to pull the older topping away from where it was put. It has to stay, since a newer one
  // has come.
  drag({160, 330}, {100, 330});
  drag("zl/ny/*", {220, 200});
  EXPECT_LT(distance(waitFor("zl/qt/*").centre(), {160, 330}), 0.1F);
  EXPECT_LT(distance(waitFor("zl/ny/*").centre(), {220, 200}), 0.1F);

  tap(kUndo);
  EXPECT_FALSE(sees(kAnyTopping));
  EXPECT_FALSE(sees(kUndo));
}

TEST_F(ChoiceSceneTest, PickingToppingsLeavesNothingBehind) {
  open(kToppings);
  const auto nodesAfterARound = [&] {
    pickTopping(*this, 2, 0);
    tap(kUndo);
    return Node::liveCount();
  };
  // The first round sets the measure and the third is compared with it, so a single node left
  // behind per round would show as a surplus of two.
  const int first = nodesAfterARound();
  nodesAfterARound();
  EXPECT_EQ(nodesAfterARound(), first);

  tap(kSweets);
  EXPECT_EQ(padlocks(), 9);
}

TEST_F(ChoiceSceneTest, CakeCarriesOneCandleAndComesBackBare) {
  open(kToppings);
  pickTopping(*this, 2, 0);
  leaveBy(kNext);
  settle();
  EXPECT_TRUE(sees(kAnyTopping));

  pickFromBar(*this, 0);
  const Vec2 middle = waitFor(kAnyCandle).centre();
  drag(kAnyCandle, middle + Vec2{40, 0});
  pickFromBar(*this, 1);
  EXPECT_EQ(count(kAnyCandle), 1);
  // The new candle takes the place to which the old one had been dragged, 40 to the right of the
  // middle.
  EXPECT_NEAR(waitFor("*zl_lz_lz_2.png").centre().x, middle.x + 40, 0.1F);
  tap(kUndo);
  EXPECT_FALSE(sees(kAnyCandle));
  pickFromBar(*this, 0);
  // After undo that place is forgotten and a candle starts from the middle again.
  EXPECT_EQ(waitFor(kAnyCandle).centre(), middle);

  press(Key::kBack);
  // The second press comes while the screen is already leaving, and must not lead back a further
  // step.
  press(Key::kBack);
  wait(2);
  EXPECT_EQ(screen(), kToppings);
  EXPECT_EQ(count("mudtorte/tj/*"), 3);
  EXPECT_FALSE(sees(picture(kAnyTopping) | picture(kAnyCandle)));
}

// The candle's grip reaches over the strawberry, whose own reaches a little lower.
TEST_F(ChoiceSceneTest, OnlyTheNewestThingOnTheCakeMoves) {
  const Query strawberry = "zl/sg/zl_sg_sg_1.png";
  open(kToppings);
  pickTopping(*this, 2, 0);
  leaveBy(kNext);
  settle();
  const Vec2 placed = waitFor(strawberry).centre();
  // A point 40 below the strawberry's centre, where a drag would take hold of the strawberry if
  // the candle did not prevent it.
  const Vec2 underTheCandle = placed - Vec2{0, 40};

  pickFromBar(*this, 0);
  const Vec2 candle = waitFor(kAnyCandle).centre();
  drag(underTheCandle, underTheCandle - Vec2{0, 30});
  EXPECT_EQ(waitFor(strawberry).centre(), placed);
  EXPECT_EQ(waitFor(kAnyCandle).centre(), candle);

  tap(kUndo);
  drag(underTheCandle, underTheCandle - Vec2{0, 30});
  // The same drag now works: with the candle gone, the strawberry is the newest thing again.
  EXPECT_NEAR(waitFor(strawberry).centre().y, placed.y - 30, 0.1F);
}

// The coin bag is drawn over whatever lies under it on the dish, placed there or dragged there after the bag came:
// it takes the taps on the sack, and what shows round the sack takes its own.
TEST_F(ChoiceSceneTest, WhatLiesUnderTheCoinBagLeavesItsTapsToTheBag) {
  const struct {
    const char* screen;
    std::function<void()> pick;
    Query picked;
    std::optional<Vec2> fromTheBag;  // Where it is dragged to. Unless said, it lands under the bag as it is.
  } cases[]{
      {"CookieDecorate2Scene", [this] { pickTopping(*this, 0, 0); }, kAnyTopping, {}},
      {kToppings, [this] { pickTopping(*this, 0, 0); }, kAnyTopping, Vec2{20, 0}},
      {kCandles, [this] { pickFromBar(*this, 0); }, kAnyCandle, Vec2{15, 0}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.screen);
    open(each.screen);
    wait(5);
    each.pick();
    if (each.fromTheBag) drag(each.picked, waitFor(kCoinBag).centre() + *each.fromTheBag);
    // Without an overlap the check below would pass without testing anything, so the test stops
    // here.
    ASSERT_TRUE(waitFor(each.picked).box.intersects(waitFor(kCoinBag).box));
    std::vector<std::string> strays;
    // Collects a description of each stray tap, so that a failure names them all at once.
    for (const drive::Stray& stray : drive::checkAim(harness, "with it under the bag").strays)
      strays.push_back(stray.describe());
    EXPECT_THAT(strays, testing::IsEmpty());
  }
}

TEST_F(ChoiceSceneTest, DataSourcesDescribeTheItemsAndRespectTheirLocks) {
  open(kToppings);
  // Belongs to the open scene, and is not used after the next call of open.
  ToppingsScene* toppings = node<ToppingsScene>();
  // Asks the scene for the item directly, with no scroll view, and sets it off without a touch.
  // The lock must still be respected.
  toppings->itemInScrollViewAtIndex(nullptr, 2)->activate();
  EXPECT_TRUE(sees("zl/qt/zl_qt_qt_3.png"));
  toppings->itemInScrollViewAtIndex(nullptr, 3)->activate();
  EXPECT_TRUE(sees(unlockDialog));
  EXPECT_EQ(count(kAnyTopping), 1);

  open(kCandles);
  const PickerScene* picker = node<PickerScene>();
  EXPECT_EQ(picker->totalTools(), 10);
  EXPECT_EQ(picker->toolbarSize(node<ToolsBar>()), 320);
  // A bar that is not the scene's own, here null, gets a size of 0.
  EXPECT_EQ(picker->toolbarSize(nullptr), 0);
  // Index 9 is the last of the ten tools; its slot is 0.8 times as high as the tool itself.
  EXPECT_FLOAT_EQ(picker->toolContentSizeAtIndex(9).height, 0.8F * picker->toolAtIndex(9)->height());
}

}  // namespace
}  // namespace sweetshop
