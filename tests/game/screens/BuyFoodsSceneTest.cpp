/*
 * Drives the shop screen by touch and checks what is bought, what it costs and where the player is
 * led next. A test seeds coins and stock in the settings, opens the scene for one goods id, lets
 * the shelves arrive, then taps foods and reads the outcome from the services, the pictures or the
 * values stored after a restart. Seeding has to come before the scene opens. A second fixture
 * repeats the layout checks in several window sizes.
 */
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

constexpr int kIceCream = 0;
constexpr int kMilkyCoffee = 4;

constexpr auto kStrawberries = "hall/hall_sc_1.png";
constexpr auto kIce = "hall/hall_sc_2.png";
constexpr auto kSugar = "hall/hall_sc_3.png";
constexpr auto kMilk = "hall/hall_sc_5.png";
constexpr auto kCoffeeBeans = "hall/hall_sc_11.png";
constexpr auto kSalt = "hall/hall_sc_17.png";
constexpr auto kAutoBuy = "hall/hall_auto.png";
constexpr auto kTick = "hall/ui_dgt.png";
constexpr auto kArrow = "ui/ui_jt.png";
constexpr auto kForward = "ui/ui_next_1.png";
constexpr auto kTooFewCoins = "ui/ui_jbbzz.png";

// The same picture can stand on a shelf and in the list, so a query names its container: a tap on
// the shelf buys, a tap on the list raises or lowers it.
Query onShelf(const char* food) { return picture(food).inside(ofClass("*ScrollView")); }
Query onList(const char* food) { return picture(food).inside(ofClass("FoodSprite")); }

class BuyFoodsSceneTest : public GameTest {
 protected:
  void enterShop(int goods, int coins) {
    settings().setInt("RemainCoins", coins);
    open("BuyFoodsScene", goods);
    // Outlasts the rolling in of the shelves, during which taps buy nothing.
    wait(1.6F);
  }

  void rollShelves(Vec2 from, float rise) {
    down(from);
    slide(from + Vec2{0, rise});
    wait(0.3F);
    up();
  }

  void expectArrowAt(const Query& target) {
    const Rect box = waitFor(target).box;
    bool touched = false;
    // The arrow moves, so a single look could miss: its left end has to enter the target in at
    // least one of 40 frames. The right end must stay outside, which means the arrow points in
    // from the right.
    for (int frame = 0; frame < 40; ++frame, step()) touched |= box.contains(waitFor(kArrow).at(0, 0.5F));
    EXPECT_TRUE(touched) << target.description();
    EXPECT_FALSE(box.contains(waitFor(kArrow).at(1, 0.5F)));
    EXPECT_EQ(count(kArrow), 1);
  }

  static int coins() { return coinService().getRemainCoins(); }
  static int stock(int id) { return gameService().getFoodStores(id); }
};

TEST_F(BuyFoodsSceneTest, TheArrowLeadsThroughTheRecipeAndPurchasesLast) {
  // Milk costs 3 and coffee beans 5, so 8 coins go to 5 and then to 0. Picture numbers run one
  // above store ids: hall_sc_5 is FoodStores_4, hall_sc_11 is FoodStores_10.
  enterShop(kMilkyCoffee, 8);
  expectArrowAt(onShelf(kMilk));
  tap(onShelf(kMilk));
  EXPECT_TRUE(sees(text("-   3")));
  EXPECT_EQ(count(kTick), 1);
  EXPECT_FALSE(sees(kForward));

  rollShelves(waitFor(onShelf(kMilk)).centre(), 100);
  EXPECT_EQ(coins(), 5) << "a drag that starts on an ingredient buys nothing";
  expectArrowAt(onShelf(kCoffeeBeans));
  tap(onShelf(kCoffeeBeans));
  wait(1);
  EXPECT_EQ(count(kTick), 2);
  expectArrowAt(kForward);

  const auto stored = restart({"get RemainCoins", "get FoodStores_4", "get FoodStores_10"});
  EXPECT_EQ(stored[0]["value"], Value(0));
  EXPECT_EQ(stored[1]["value"], Value(1));
  EXPECT_EQ(stored[2]["value"], Value(1));
}

TEST_F(BuyFoodsSceneTest, TakesNoTouchWhileTheShelvesRollIn) {
  settings().setInt("RemainCoins", 50);
  // Opened without enterShop, whose wait would let the shelves arrive first.
  open("BuyFoodsScene", kIceCream);
  tap(onShelf(kSalt));
  tap(kAutoBuy);
  EXPECT_EQ(coins(), 50);
  EXPECT_FALSE(sees(kArrow));
}

TEST_F(BuyFoodsSceneTest, StocksNineAtMost) {
  // The first tap makes 9 and costs 3. The second is refused without a charge, so 47 coins remain
  // and not 44.
  settings().setInt("FoodStores_0", 8);
  enterShop(kIceCream, 50);
  tap(onShelf(kStrawberries));
  tap(onShelf(kStrawberries));
  EXPECT_EQ(stock(0), 9);
  EXPECT_EQ(coins(), 47);
  EXPECT_TRUE(sees(text("9").inside(ofClass("FoodSprite"))));
}

TEST_F(BuyFoodsSceneTest, AutoBuyBuysJustWhatIsMissing) {
  // Four strawberries already suffice and stay at 4, while store 3 is filled from 1 to 3. The 22
  // coins pay exactly for what is missing.
  settings().setInt("FoodStores_0", 4);
  settings().setInt("FoodStores_3", 1);
  enterShop(kIceCream, 22);
  tap(kAutoBuy);
  wait(1);
  EXPECT_TRUE(sees(kForward));
  EXPECT_EQ(count(kTick), 6);
  EXPECT_FALSE(sees(onList(kSalt))) << "the list stays down";
  // The purse is empty now, yet no complaint comes, because nothing is left to buy.
  tap(kAutoBuy);
  EXPECT_FALSE(sees(kTooFewCoins));

  const auto stored = restart({"get RemainCoins", "get FoodStores_0", "get FoodStores_3", "get FoodStores_17"});
  EXPECT_EQ(stored[0]["value"], Value(0));
  EXPECT_EQ(stored[1]["value"], Value(4));
  EXPECT_EQ(stored[2]["value"], Value(3));
  EXPECT_EQ(stored[3]["value"], Value(1));
}

TEST_F(BuyFoodsSceneTest, TooFewCoinsBuyNothingAndLeadToTheExchange) {
  // The recipe costs 8. Four coins would cover the milk at 3, so the empty stock at the end shows
  // that no part of it is bought alone.
  enterShop(kMilkyCoffee, 4);
  tap(kAutoBuy);
  waitFor(kTooFewCoins);
  tap("ui/ui_gb_?.png");
  waitUntilGone(ofClass("*PopLayer"));

  // Two fingers at once still bring one dialog.
  down(onShelf(kIce));
  // Ice costs 5 and the recipe 8, so with 4 coins either finger alone would bring the dialog.
  down(kAutoBuy, 1);
  up();
  up(1);
  EXPECT_EQ(count(ofClass("WarningPopLayer")), 1);
  tap("ui/ui_ok_1.png");
  waitFor(ofClass("BuyCoinLayer"));
  EXPECT_EQ(coins(), 4);
  EXPECT_EQ(stock(1) + stock(4) + stock(10), 0);
}

// The pill beats: a press on its swollen rim, lifted as it shrinks, is a tap as one on its middle is.
TEST_F(BuyFoodsSceneTest, APressOnTheSwollenAutoBuyPillIsATap) {
  enterShop(kMilkyCoffee, 4);
  const Rect grown = waitUntilGrown(kAutoBuy, 1.18F).box;
  // Grown to 1.18 about its middle, the pill reaches 0.09 of its resting width past its resting
  // edge. The press lies 0.06 x 1.18, about 0.07, inside the grown edge, so the finger is off the
  // picture once it has shrunk.
  const Vec2 rim = grown.at(kCentreLeft) + Vec2{0.06F * grown.width, 0};
  down(rim);
  wait(0.4F);
  up(rim);
  waitFor(kTooFewCoins);
}

TEST_F(BuyFoodsSceneTest, TheListTakesNoTouchThroughADialog) {
  enterShop(kIceCream, 100);
  // This finger goes down before the dialog opens and lifts while it is up; the purse of 100 shows
  // that the lift buys nothing.
  down(kAutoBuy, 1);
  tap("ui/jia1.png");
  up(1);
  wait(1);
  tap(kAutoBuy);
  tap({300, 10});
  wait(1);
  EXPECT_EQ(coins(), 100);
  EXPECT_FALSE(sees(onList(kSalt)));
}

TEST_F(BuyFoodsSceneTest, TheOpenListShowsEverythingAndFreezesTheShelves) {
  enterShop(kIceCream, 50);
  const Query cells = picture("hall/hall_?q.png");
  EXPECT_EQ(count(cells), 6);
  tap(onList(kMilk));
  wait(0.5F);
  EXPECT_EQ(count(cells), 18);
  // The same food is tapped again below with the list down, where it costs 3. That proves the open
  // list held this tap back.
  tap(waitFor(onShelf(kSugar)).at(0.5F, 0.9F));
  EXPECT_EQ(coins(), 50);

  tap(onList(kMilk));
  wait(0.5F);
  EXPECT_EQ(count(cells), 6);
  tap(onShelf(kSugar));
  EXPECT_EQ(coins(), 47);
}

TEST_F(BuyFoodsSceneTest, AnUnneededPurchaseShowsTheListForAMoment) {
  enterShop(kIceCream, 50);
  const Vec2 rest = waitFor(onList(kMilk)).centre();
  tap(onShelf(kIce));
  wait(0.5F);
  EXPECT_TRUE(sees(onList(kIce)));
  // A tap while the list shows itself must not leave it open: it still returns to its resting
  // height.
  tap(onList(kMilk));
  wait(1.2F);
  EXPECT_NEAR(waitFor(onList(kMilk)).centre().y, rest.y, 0.01F);
  EXPECT_EQ(stock(1), 1);
  expectArrowAt(onShelf(kStrawberries));
  tap(onShelf(kStrawberries));
  // Ice at 5 and strawberries at 3 leave 42 of 50.
  EXPECT_EQ(coins(), 42);
}

TEST_F(BuyFoodsSceneTest, BackGivesUpOneCustomerWithTheCleaningCoins) {
  enterShop(kIceCream, 50);
  order().profit = 35;
  press(Key::kBack);
  // The second press must not give up another customer: one result is recorded, with the profit
  // set above.
  press(Key::kBack);
  settle();
  EXPECT_EQ(screen(), "HallScene");
  EXPECT_EQ(gameService().getPeople(), 1);
  EXPECT_THAT(gameService().getCurrentLevelData(), testing::ElementsAre(CustomerResult{.served = false, .profit = 35}));
}

struct Window {
  int width;
  int height;
  int goods;
};

class ShopInEveryWindow : public BuyFoodsSceneTest, public testing::WithParamInterface<Window> {};

TEST_P(ShopInEveryWindow, ScrolledToTheEndTheLastPricesStandClearOfTheList) {
  launch({.size = {GetParam().width, GetParam().height}});
  enterShop(GetParam().goods, 0);
  // Two rolls of 0.45 of the window's height reach the end of the shelves, and each slide from the
  // middle ends inside the window.
  for (int roll = 0; roll < 2; ++roll) rollShelves(window(0.5F, 0.5F), 0.45F * window(0, 1).y);
  wait(1.5F);
  const float listTop = waitFor("hall/ui_slb.png").box.top();
  const std::vector<Seen> tags = findAll("hall/ui_bqjg.png");
  for (const Seen& tag : tags) EXPECT_GE(tag.box.y, listTop - 0.01F);
  // The salt stands last, on its price tag.
  const float saltFoot = waitFor(onShelf(kSalt)).box.y;
  // Also guards the loop above, which would pass with no tags found or with the shelves short of
  // their end.
  EXPECT_TRUE(std::ranges::any_of(tags, [&](const Seen& tag) { return std::abs(tag.box.y - saltFoot) < 0.01F; }));
}

TEST_P(ShopInEveryWindow, TheListLeavesToTheShopsFoodsTheTouchesOnWhatIsSeenOfThem) {
  launch({.size = {GetParam().width, GetParam().height}});
  enterShop(GetParam().goods, 50);
  const auto list = [this] { return waitFor("hall/ui_slb.png").box; };
  const float collapsed = list().y;
  // The picture leaves 16 points above the board, where the shop's lowest foods show; the knob on the list's tab
  // rises 14 points into them.
  const auto acrossTheStrip = [&] {
    std::vector<float> across;
    for (const Seen& food : look(ofClass("Pomeli::MovableButton"))) {
      // Keeps foods that cross the picture's top edge and reach at least 6 points below it, so
      // that a tap 4 points below the edge lands on them.
      if (food.box.y <= list().top() - 6 && food.box.top() >= list().top()) across.push_back(food.centre().x);
    }
    return across;
  };
  std::vector<float> foods = acrossTheStrip();
  // Where no row of foods stands there, the shelves roll up until one does.
  for (int roll = 0; foods.empty() && roll < 4; ++roll) {
    rollShelves(window(0.5F, 0.6F), 30);
    wait(1.5F);
    foods = acrossTheStrip();
  }
  ASSERT_FALSE(foods.empty()) << "no food shows above the board";
  for (const float x : foods) {
    tap(Vec2{x, list().top() - 4});
    // Long enough for a list raised by an unneeded purchase to come down again.
    wait(1.6F);
    EXPECT_NEAR(list().y, collapsed, 0.01F) << x;
  }
  // The board begins 16 points below the picture's top, so -17 is one point inside it. At -6 the
  // tap is 10 points above the board, within the knob's 14.
  for (const auto& [spot, where] : {std::pair{Vec2{172, -6}, "the knob"}, {Vec2{250, -17}, "the board's top edge"}}) {
    // Measured anew for each spot, since the first tap opens the list and the second closes it.
    const float before = list().y;
    tap(Vec2{spot.x, list().top() + spot.y});
    wait(0.6F);
    EXPECT_GT(std::abs(list().y - before), 100) << where;
  }
}

// The list's top edge lies lower with one row of recipe than with two, and covers more of a taller window.
INSTANTIATE_TEST_SUITE_P(Sizes, ShopInEveryWindow,
                         testing::Values(Window{640, 960, kIceCream}, Window{640, 1136, kMilkyCoffee},
                                         Window{768, 1024, kIceCream}),
                         [](const testing::TestParamInfo<Window>& info) {
                           // Goods are not part of the name, so two entries of one size would
                           // clash.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(BuyFoodsSceneTest, ForwardStartsTheCookingOnceAndBackComesTooLate) {
  constexpr int kGreenTeaCake = 14;
  enterShop(kGreenTeaCake, 27);
  tap(kAutoBuy);
  tap(kForward);
  tap(kForward);
  press(Key::kBack);
  wait(1.5F);
  EXPECT_EQ(screen(), "ChocolateMakeMixtureScene");
  EXPECT_EQ(order().taste, 4);
  EXPECT_EQ(gameService().getPeople(), 0);
  // Store 16 is the salt.
  EXPECT_EQ(stock(16), 1) << "the ingredients are used up only when the dish is done";
}

}  // namespace
}  // namespace sweetshop
