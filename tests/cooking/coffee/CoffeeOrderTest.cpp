/*
 * Follows a milky and an iced coffee through the shop, the coffee steps and the hall, then looks
 * closely at the choices made on the way: skipped steps, bought cups, cream, drawers and the daub
 * layer. Both coffees share the parameterised tests, each bringing its own sample points because
 * cup and cream sit differently. Scenes opened directly start with default choices, which is why
 * the cream is plain there but pink after a full run.
 */
#include "cooking/coffee/CoffeeDecorateScene.h"
#include "cooking/coffee/CoffeePickerScene.h"
#include "drive/Finishing.h"
#include "game/state/CoinService.h"
#include "game/state/DuvuzArIAP.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::Not;

// The sample points are window positions. creamFoot must lie on the cream and drinkAt beside it,
// or the colour checks would read the wrong layer. secondCup is the picture the finished order has
// to show.
struct Coffee {
  const char* name;
  int goods;
  int price;
  int cost;
  const char* secondCup;
  Vec2 drinkAt;  // Where the cream leaves it in sight.
  Color drink;
  Vec2 creamFoot;
};

void PrintTo(const Coffee& coffee, std::ostream* out) { *out << coffee.name; }

constexpr Coffee kMilky{"Milky", 4, 83, 8, "coffe/wc/wc_bz_2.png", {84, 238}, {0xC9, 0x8A, 0x52}, {128, 242}};
constexpr Coffee kIced{"Iced", 12, 120, 15, "coffe/wc/wc_bz_7_q.png", {210, 150}, {0x5A, 0x2E, 0x16}, {146, 186}};
constexpr Color kPlainCream{0xFF, 0xFA, 0xF0};
constexpr Color kPinkCream{0xFF, 0xB0, 0xCA};

class CoffeeOrderTest : public GameTest, public testing::WithParamInterface<Coffee> {};

TEST_P(CoffeeOrderTest, IsMadeFromTheShopToTheHall) {
  const Coffee& coffee = GetParam();
  settings().setInt("RemainCoins", 200);
  open("BuyFoodsScene", coffee.goods);
  EXPECT_THAT(
      playUntil("CoffeeDisplayScene"),
      ElementsAre("BuyFoodsScene", "CoffeeGroundCoffeeScene", "CoffeeMakeCoffeeScene", "CoffeeToneCoffeeScene",
                  "CoffeeFillingCoffeeScene", "CoffeeSelectCupScene", "CoffeeCreamCoffeeScene", "CoffeeDecorateScene"));
  // Looked at before play() moves on to the hall, where the cup is no longer on show.
  EXPECT_TRUE(sees(coffee.secondCup));
  EXPECT_EQ(play(), "HallScene");

  const GameService& game = gameService();
  // Milky earns 83 - 8 = 75 and Iced 120 - 15 = 105, giving 275 and 305 coins.
  const int profit = coffee.price - coffee.cost;
  EXPECT_EQ(coinService().getRemainCoins(), 200 + profit);
  EXPECT_THAT(game.getCurrentLevelData(), ElementsAre(CustomerResult{true, profit}));
  for (const FoodInfo& food : game.getAllFoodsInfo()) EXPECT_EQ(game.getFoodStores(food.id), 0);
  ASSERT_EQ(game.getPhotosCount(), 1);
  const Image photo = Image::load(game.getPhotosPaths().front()).value();
  EXPECT_THAT(pixel(photo, coffee.drinkAt), isColor(coffee.drink, 14));
  EXPECT_THAT(pixel(photo, coffee.creamFoot), isColor(kPinkCream, 14));
  EXPECT_EQ(audio().loopingEffectCount(), 0);
}

TEST_P(CoffeeOrderTest, KeepsItsCreamOnTheCupInATallWindowUntilItIsBitten) {
  const Coffee& coffee = GetParam();
  // This window is taller in proportion than 320 by 480, yet the cream is looked for at the same
  // points as in the photo above.
  launch({.size = {640, 1136}});
  open("CoffeeDecorateScene", coffee.goods);
  drive::confirmChoice(*this);
  settle();
  // The photo has neither the hint nor the stars.
  const auto dishAt = [&](Vec2 point) {
    tap("ui/ui_home_1.png");
    return pixel(Image::load(dataFolder.path() + "/screen.png").value(), point);
  };
  EXPECT_THAT(dishAt(coffee.creamFoot), isColor(kPlainCream));

  tap(coffee.creamFoot);
  tap(coffee.drinkAt);
  wait(3);
  EXPECT_THAT(dishAt(coffee.creamFoot), Not(isColor(kPlainCream)));
  // The drink was tapped as well, but just the cream gives way.
  EXPECT_THAT(dishAt(coffee.drinkAt), isColor(coffee.drink));
}

INSTANTIATE_TEST_SUITE_P(Both, CoffeeOrderTest, testing::Values(kMilky, kIced), testing::PrintToStringParamName());

using CoffeeChoicesTest = GameTest;

TEST_F(CoffeeChoicesTest, SkippedGrindingAndToningComeOffTheBill) {
  open("CoffeeGroundCoffeeScene", kIced.goods);
  const int coins = coinService().getRemainCoins();
  for (const char* step : {"CoffeeGroundCoffeeScene", "CoffeeToneCoffeeScene"}) {
    playUntil(step);
    tap("ui/ui_skip_1.png");
    leaveBy("ui/ui_ok_1.png");
    settle();
  }
  playUntil("CoffeeDisplayScene");
  // Iced costs 120, and the two skipped steps together take 50 off, which leaves 70.
  EXPECT_EQ(coinService().getRemainCoins(), coins + 70);
}

TEST_F(CoffeeChoicesTest, ABoughtCupOpensTheGlassInItsPlace) {
  // Unlocked before the scene opens, so that the bar is built with the cup already available.
  DuvuzArIAP::setCoffeeIAPCup(2);
  open("CoffeeSelectCupScene", kIced.goods);
  waitFor(text("Choose a nice cup\nfor your coffee!"));
  drive::pickFromBar(*this, 2);
  // The place in the bar is not the cup index: for an iced coffee, place 2 stands for cup 8.
  EXPECT_EQ(order().cupIndex, 8);
  EXPECT_TRUE(sees("coffe/wc/wc_bz_8_q.png"));
  EXPECT_FALSE(sees(ofClass("CoffeeCharacterSprite")));

  // This cup has not been bought. The popup opens and the earlier choice stays in the order.
  drive::pickFromBar(*this, 3);
  EXPECT_TRUE(sees(ofClass("CBPopLayer")));
  EXPECT_EQ(order().cupIndex, 8);
}

TEST_F(CoffeeChoicesTest, BackLeadsThroughEveryStepToTheShop) {
  open("CoffeeDecorateScene", kMilky.goods);
  for (const char* earlier :
       {"CoffeeCreamCoffeeScene", "CoffeeSelectCupScene", "CoffeeFillingCoffeeScene", "CoffeeToneCoffeeScene",
        "CoffeeMakeCoffeeScene", "CoffeeGroundCoffeeScene", "BuyFoodsScene"}) {
    // Two presses in a row must lead back one scene, not two; the second falls into the change of
    // scene.
    press(Key::kBack);
    press(Key::kBack);
    wait(1.2F);
    ASSERT_EQ(screen(), earlier);
  }
  EXPECT_EQ(gameService().getFoodStores(10), 1);
}

TEST_F(CoffeeChoicesTest, StartingAfreshTakesTheCreamOff) {
  open("CoffeeCreamCoffeeScene", kMilky.goods);
  drive::pickFromBar(*this, 0);
  drive::pickFromBar(*this, 1);
  // The second cream replaces the first instead of lying on top of it.
  EXPECT_EQ(count("coffe/zl/*"), 1);

  node<CoffeePickerScene>()->unDoToClearRenderTexture();
  wait(0.1F);
  EXPECT_EQ(screen(), "CoffeeCreamCoffeeScene");
  EXPECT_EQ(count("coffe/zl/*"), 0);
  // Clearing removes the picture but leaves the chosen cream in the order.
  EXPECT_EQ(order().coffeeCreamIndex, 1);
}

TEST_F(CoffeeChoicesTest, TheDrawersSlideAsideAndADaubLayerCanBeRubbed) {
  open("CoffeeDecorateScene", kMilky.goods);
  auto* scene = node<CoffeeDecorateScene>();
  // The first click moves the drawer out of sight and the second brings it back.
  for (const bool inSight : {false, true}) {
    scene->changeMenuClick();
    wait(0.6F);
    EXPECT_EQ(sees("uiall/ui_zs_1.png"), inSight);
  }

  const Vec2 spot{160, 380};
  auto* daub = place(scene, Pomeli::DaubableScar::create(), {.points = spot, .z = 100});
  daub->setLotionMaskSpr(Sprite::create("coffe/zl/nyj/zl_nyj_nyj_5.png"));
  scene->setLotionMaskDauMiddle(daub);
  // Taken with the daub already in place, so an unchanged pixel after the first drag means that
  // the rubbing had no effect.
  const Rgba wall = pixel(spot);
  drag(spot - Vec2{30, 0}, spot + Vec2{30, 0});
  EXPECT_EQ(pixel(spot), wall);

  // The same drag is repeated after this call, so the touch mode alone accounts for the different
  // outcome.
  scene->setTouchMode(TouchMode::kShare);
  drag(spot - Vec2{30, 0}, spot + Vec2{30, 0});
  EXPECT_THAT(pixel(spot), isColor({0xA5, 0xD4, 0x6F}, 12));
}

}  // namespace
}  // namespace sweetshop
