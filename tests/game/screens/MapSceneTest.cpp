/*
 * Checks the map: how long the road is, how it glides to the current stage, how a level opens its
 * card, and what else appears there, such as the rating prompt, the pot that unlocks a stage for a
 * price, and the counters' dialogs. Tests store the highest stage, open the scene and wait for the
 * road to rest; one taps during the glide on purpose. A chosen level is then read back from the
 * game service.
 */
#include "game/screens/map/MapScene.h"

#include "app/AppConfig.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

constexpr auto kOpenLevel = "map/ui_gkd_1.png";
constexpr auto kClosedLevel = "map/ui_gkd.png";
constexpr auto kMarker = "map/map_gkd_?.png";

class MapSceneTest : public GameTest {
 protected:
  void openAtStage(int highest) {
    settings().setInt("Stage", highest);
    open("MapScene");
    // The road is still gliding before this; the test that stops it midway opens the scene itself.
    wait(1.1F);
  }
  bool seesCard() { return sees(ofClass("ShowTaskLayer")); }
};

TEST_F(MapSceneTest, TheRoadEndsALittleBeyondTheStageAndGlidesToIt) {
  const Rect betweenBars{0, 80, 320, 350};
  // The road has three buttons beyond the stage but at least eight: 5 gives 8, 6 gives 9 and 50
  // gives 53. Those out of sight are counted too.
  for (const auto& [highest, buttons] : {std::pair{1, 8}, {3, 8}, {5, 8}, {6, 9}, {50, 53}}) {
    openAtStage(highest);
    EXPECT_EQ(count(picture(kOpenLevel).evenOutOfSight()), highest);
    EXPECT_EQ(count(picture(kClosedLevel).evenOutOfSight()), buttons - highest);
    EXPECT_TRUE(betweenBars.contains(waitFor(kMarker).centre())) << highest;
  }
}

TEST_F(MapSceneTest, NeitherAClosedLevelNorADragOpensACard) {
  openAtStage(1);
  tap(picture(kClosedLevel).where([](const Seen& seen) { return seen.centre().y < 300; }));
  EXPECT_FALSE(seesCard());

  const Vec2 first = waitFor(kMarker).centre();
  drag(first, first - Vec2{0, 40});
  // The road has to follow the finger by more than half of its 40 points, which shows that the
  // drag was taken as one.
  EXPECT_LT(waitFor(kMarker).centre().y, first.y - 20);
  EXPECT_FALSE(seesCard());
}

TEST_F(MapSceneTest, TwoFingersOpenOneCardAndALaterCardReplacesItsLevel) {
  openAtStage(3);
  // Both points are read before the first touch, as the open card could hide the markers.
  const auto level = [&](int number) { return waitFor(format("map/map_gksz_%d.png", number)).centre(); };
  const Vec2 second = level(2);
  down(level(3), 0);
  down(second, 1);
  // Level 3 is lifted first and wins; the finger still on level 2 opens nothing.
  up(0);
  up(1);
  EXPECT_EQ(count(ofClass("ShowTaskLayer")), 1);
  EXPECT_EQ(gameService().getCurrentLevel(), 3);

  tap("ui/ui_gb_1.png");
  waitUntilGone(ofClass("ShowTaskLayer"));
  wait(0.2F);
  // Traces of an earlier game, planted to show that choosing a level clears them.
  gameService().setPeople(1);
  order().skippedSteps[2] = true;
  tap(second);
  EXPECT_EQ(gameService().getCurrentLevel(), 2);
  EXPECT_EQ(gameService().getPeople(), 0);
  EXPECT_TRUE(order().skippedSteps.empty());
}

TEST_F(MapSceneTest, AChosenLevelStopsTheRoadWhereItIs) {
  settings().setInt("Stage", 20);
  open("MapScene");
  wait(0.4F);
  // Tapped where it is passing, without waiting for it to come to rest.
  tap(drive::look(kMarker).at(0).centre());
  ASSERT_TRUE(seesCard());
  const float stopped = waitFor(picture(kMarker).evenOutOfSight()).centre().y;
  wait(1);
  // Exact equality is meant: the road may not creep on under the card.
  EXPECT_EQ(waitFor(picture(kMarker).evenOutOfSight()).centre().y, stopped);
}

TEST_F(MapSceneTest, TheCardShowsItsLevelAndOffersTheStartAfterTheLastOrder) {
  openAtStage(20);
  tap(kMarker);
  wait(2.8F);
  EXPECT_FALSE(sees("ui/ui_jstart.png"));
  // 3.1 seconds in all: the button is missing at 2.8 and there at 3.1, after the orders have
  // appeared.
  wait(0.3F);
  EXPECT_TRUE(sees("ui/ui_jstart.png"));
  EXPECT_EQ(count("ui/ui_cake_*.png"), 4);
  EXPECT_EQ(count("ui/ui_rwt_?.png"), 4);
  // The digits of 20 in reading order, the 2 left of the 0.
  EXPECT_LT(waitFor("ui/ui_level_2.png").box.x, waitFor("ui/ui_level_0.png").box.x);
  EXPECT_TRUE(sees(text(gameService().getCurrentNameAndAddressByLevel(20).at("address"))));
}

TEST_F(MapSceneTest, AnArmedRatingPromptComesOnce) {
  // Launched first, since the prompt is armed in the running game and not through the settings.
  launch();
  AppConfig::getInstance()->setIsRatingPage(true);
  coinService().setShowRaingLayer(true);
  openAtStage(1);
  tap("rating/ui_later_2.png");
  openAtStage(1);
  EXPECT_FALSE(sees("rating/ui_dbt.png"));
}

TEST_F(MapSceneTest, ThePotTakesBothPricesOrNeither) {
  settings().setInt("RemainCoins", 650);
  // One diamond short of 20, so the coins must stay at 650 although they would suffice.
  settings().setInt("RemainDiamonds", 19);
  openAtStage(2);
  node<MapScene>()->showStagePot();
  wait(0.6F);
  const Vec2 unlock = waitFor("map/map_unlock_1.png").centre();
  tap(unlock);
  EXPECT_EQ(coinService().getRemainCoins(), 650);
  tap("ui/ui_ui_cancel.png");
  wait(0.6F);

  coinService().addDiamonds(1);
  tap(unlock);
  // The second tap must not pay again: 650 less 600 leaves 50, and 20 diamonds leave 0.
  tap(unlock);
  wait(2);
  EXPECT_EQ(screen(), "UnlockNewScene");
  EXPECT_EQ(coinService().getRemainCoins(), 50);
  EXPECT_EQ(coinService().getRemainDiamonds(), 0);
  EXPECT_EQ(coinService().getStage(), 3);
}

class MapInEveryWindow : public MapSceneTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(MapInEveryWindow, TheBatteryLiesUnderTheShadeOfEachCounterDialog) {
  launch({.size = GetParam()});
  openAtStage(1);
  const auto titleBar = [this] { return node<MapScene>()->titleBar(); };
  for (const auto& [plus, dialog] :
       {std::pair{titleBar()->getCoinButton(), "BuyCoinLayer"}, {titleBar()->getDiamondButton(), "BuyDiamondLayer"}}) {
    tap(plus->worldBox().centre());
    waitFor(ofClass(dialog));
    wait(1);
    std::vector<const void*> drawn;
    // Takes the pictures in the order they are drawn, so an earlier position means lying further
    // below.
    for (const Seen& seen : findAll(anything())) drawn.push_back(seen.identity);
    const auto place = [&](const Query& query) { return std::ranges::find(drawn, waitFor(query).identity); };
    EXPECT_LT(place("extensions/adModule/chargeBoost/ui_battery_icon.png"),
              place(ofClass("ColorLayer").inside(ofClass("*PopUpPopLayer"))))
        << dialog;
    // The first dialog has to go before the next plus can be tapped.
    titleBar()->buyPopLayerClose();
    wait(0.5F);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapInEveryWindow, testing::ValuesIn(kWindowShapes), testing::PrintToStringParamName());

}  // namespace
}  // namespace sweetshop
