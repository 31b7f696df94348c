/*
 * Follows the player through the hall: the queue of customers, the way on to the cleaning, the
 * board that ends a level, and the side paths to album, medal wall, bonus, video, upgrade and mini
 * game. Most tests seed settings, enter the hall at a level with some customers already dealt
 * with, touch something and check which screen they settle on and what the services hold. Settings
 * come first, because entering launches the game. The window fixture at the end measures pictures
 * and taps near misses in differently shaped windows.
 */
#include "game/screens/hall/HallScene.h"

#include <cmath>
#include <limits>
#include <map>

#include "game/screens/TitleBarLayer.h"
#include "game/screens/hall/HallBgLayer.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "game/state/HallService.h"
#include "kit/KrUtilities.h"
#include "minigames/shell/MiniGameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr auto kForward = "ui/ui_next_1.png";
constexpr auto kBack = "ui/ui_front_1.png";
constexpr auto kBubble = "hall/hall_1.png";
constexpr auto kBoardNext = "ui/ui_next.png";
constexpr auto kBonusDue = "ui/b1.png";
constexpr auto kBonusCount = "SANDBOX_CURRENT_BONUS_TIMES";
constexpr auto kBonusStart = "SANDBOX_BONUS_PRE_SAVE_TIME";

class HallSceneTest : public GameTest {
 protected:
  // The hall of that level, after those customers.
  void enterHall(int level, const std::vector<CustomerResult>& results = {}) {
    launch();
    GameService& game = gameService();
    game.setCurrentLevel(level);
    // Owning the medal of each dish ordered keeps the hall from sending the player to the medal
    // wall instead.
    for (const LevelOrder& each : game.getCurrentLevelByLevel(level)) game.setMedalbyIndex(each.food, true);
    for (const CustomerResult& result : results) game.pushCurrentLevelData(result.served, result.profit);
    // The number of customers served or given up is also the index of the next order.
    game.setPeople(static_cast<int>(results.size()));
    show(HallScene::scene());
  }

  // From left to right.
  std::vector<long> customerPlaces() {
    std::vector<long> places;
    // Rounded, so that places can be compared exactly as whole points.
    for (const Seen& each : findAll(ofClass("PeoplePortSprite"))) places.push_back(std::lround(each.centre().x));
    return places;
  }

  void settleOn(const std::string& name) {
    settle();
    EXPECT_EQ(screen(), name);
  }
};

TEST_F(HallSceneTest, TouchesLeadFromTheStartScreenToTheCleaningIntroAndBack) {
  tap("ui/ui_start1.png");
  settleOn("MapScene");
  tap("map/map_gkd_?.png");
  tap("ui/ui_jstart.png");
  settleOn("HallScene");

  // A leftover profit set by hand; it has to be back at 0 once the cleaning intro is open.
  order().profit = 7;
  wait(1.9F);
  EXPECT_FALSE(sees(kForward));
  tap(kForward);
  EXPECT_EQ(heard("sound/alldown.mp3"), 1);
  settleOn("SelectLevelTipLayer");
  EXPECT_EQ(order().payment, 93);
  EXPECT_EQ(order().profit, 0);

  tap("ui/ui_gb_1.png");
  settleOn("HallScene");
  // The customer stands at 160, the middle of the 320-point window, and does not walk in again.
  EXPECT_THAT(customerPlaces(), ElementsAre(160));
  press(Key::kBack);
  settleOn("MapScene");
}

TEST_F(HallSceneTest, TheGoodsDecideTheCleaning) {
  struct Case {
    int goods;
    int sceneType;
    const char* title;
  };
  // Scene type 3 goes with the second title and with the hall/ui_bzt.png picture; types 0, 1 and 4
  // share the first title and do without it.
  for (const Case& each : {Case{0, 0, "ui/ui_wzz_1.png"}, Case{8, 1, "ui/ui_wzz_1.png"}, Case{12, 4, "ui/ui_wzz_1.png"},
                           Case{2, 3, "ui/ui_wzz_2.png"}, Case{14, 3, "ui/ui_wzz_2.png"}}) {
    open("HallScene", each.goods);
    tap(kForward);
    wait(0.6F);
    EXPECT_EQ(sees("hall/ui_bzt.png"), each.sceneType == 3) << each.goods;
    waitFor(each.title);
    EXPECT_EQ(order().cleanSceneType, each.sceneType) << each.goods;
  }
}

TEST_F(HallSceneTest, TheServedCustomerLeavesAndTheQueueMovesUp) {
  enterHall(20, {{true, 1}, {true, 1}});
  // The customer just served is at 160 with the two still waiting behind, 80 points apart. The
  // served one then walks to 440, out past the right edge at 320, and the others each move up by
  // 80.
  EXPECT_THAT(customerPlaces(), ElementsAre(0, 80, 160));
  wait(2.6F);
  EXPECT_THAT(customerPlaces(), ElementsAre(80, 160, 440));

  // Two customers are done, so the third order, index 2, is being played.
  const int goods = gameService().getCurrentLevelInfo()[2].goodsId();
  EXPECT_EQ(gameService().getPlayingGoodsId(), goods);
  EXPECT_EQ(count(kBubble), 1);
  EXPECT_TRUE(sees(picture(gameService().getGoodsInfoById(goods).image).inside(kBubble)));

  // With this flag the queue is at its final places from the start and nobody is seen leaving.
  gameService().showPeopleDirectly = true;
  show(HallScene::scene());
  EXPECT_THAT(customerPlaces(), ElementsAre(80, 160));
}

TEST_F(HallSceneTest, AWonLevelCannotBeLeftBeforeItOpensTheNextStage) {
  // Tells whether leaving was refused: the goods id has to survive both attempts to go back.
  settings().setInt("GoodsId", 4);
  enterHall(1, {{true, 106}});
  press(Key::kBack);
  tap(kBack);
  settleOn("HallScene");
  EXPECT_EQ(gameService().getPlayingGoodsId(), 4);

  // With this medal owned the way goes from UnlockNewScene straight on to the map; the next test
  // takes the one through the medal wall.
  gameService().setMedalbyIndex(2, true);
  tap(kBoardNext);
  settleOn("UnlockNewScene");
  waitFor("ui/ui_levelsz_2.png");
  press(Key::kBack);
  press(Key::kBack);
  settleOn("MapScene");
  // Two presses and still one scene on the stack, so the map took the place of what was there.
  EXPECT_EQ(stage().depth(), 1U);
  EXPECT_EQ(storedAfterRestart("Stage"), Value(2));
}

TEST_F(HallSceneTest, AStageThatBringsAMedalLeadsToTheMapByWayOfTheWall) {
  launch();
  // One below the level that opens the third medal, so winning it opens that very stage.
  const int level = gameService().getIceDataByLevel(3).unlockLevel - 1;
  coinService().setStage(level);
  // The level counts as finished when there is a result for each of its orders, hence one served
  // customer per order.
  enterHall(level, std::vector<CustomerResult>(gameService().getCurrentLevelByLevel(level).size(), {true, 90}));
  EXPECT_EQ(play(), "UnlockNewScene");
  EXPECT_EQ(play(), "MedalScene");
  repeatUntil(
      left(), [&] { press(Key::kBack); }, "the wall to close");
  settleOn("MapScene");
  EXPECT_EQ(stage().depth(), 1U);

  // The badge announces the new medal and goes once the wall has been visited from the map.
  EXPECT_TRUE(sees("ui/ui_bq.png"));
  tap("ui/ui_frostcups.png");
  settleOn("MedalScene");
  press(Key::kBack);
  settleOn("MapScene");
  EXPECT_FALSE(sees("ui/ui_bq.png"));
}

TEST_F(HallSceneTest, AnOrderWithoutItsMedalLeadsToTheWallUntilThatIsOwned) {
  constexpr int kCookies = 13;
  open("HallScene", kCookies);
  // Medal numbers run one above goods ids: goods 13 needs medal 14. It is taken away after the
  // hall has opened, and the hall still notices within the wait.
  gameService().setMedalbyIndex(kCookies + 1, false);
  wait(2.4F);
  settleOn("MedalScene");
  press(Key::kBack);

  // Going on by hand ends at the wall as well, without the cleaning intro showing up first.
  tap(kForward);
  wait(1.1F);
  settleOn("MedalScene");
  press(Key::kBack);
  settleOn("HallScene");
  EXPECT_FALSE(sees("hall/ui_bzt.png"));

  gameService().setMedalbyIndex(kCookies + 1, true);
  EXPECT_EQ(play(), "SelectLevelTipLayer");
}

TEST_F(HallSceneTest, TheAlbumOpensOnlyWithAPhoto) {
  enterHall(1);
  tap("hall/hall_bx.png");
  settleOn("HallScene");

  // A saved picture under a new photo name is all the album needs to open.
  ASSERT_TRUE(KrUtilities::saveScreenToFile(gameService().genNewPhotoName(), {stage().runningScene()}));
  tap("hall/hall_bx.png");
  settleOn("AlbumScene");
}

TEST_F(HallSceneTest, AnOlderLevelAndTheLastOneRaiseNothing) {
  // Level 4 lies below the highest stage 5, and 50 has no successor. In both cases the board leads
  // to the map without UnlockNewScene, and the stage stays as it was.
  for (const auto& [highest, level] : {std::pair{5, 4}, {50, 50}}) {
    settings().setInt("Stage", highest);
    launch();
    enterHall(level, std::vector<CustomerResult>(gameService().getCurrentLevelByLevel(level).size(), {true, 90}));
    tap(kBoardNext);
    settleOn("MapScene");
    EXPECT_EQ(settings().getInt("Stage"), highest);
  }
}

TEST_F(HallSceneTest, OneCustomerGivenUpLosesTheLevelAndRetryStartsItAfresh) {
  settings().setInt("Stage", 3);
  enterHall(3, {{true, 106}, {false, 35}});
  waitFor("ui/ui_retry.png");
  // 106 from the served customer and 35 from the one given up, with 141 as their sum.
  EXPECT_THAT(texts(), IsSupersetOf({"106", "35", "141"}));
  EXPECT_EQ(count("ui/ui_gou.png"), 1);
  EXPECT_EQ(count("ui/ui_cha.png"), 1);
  EXPECT_FALSE(sees(kBoardNext));

  tap("ui/ui_retry.png");
  settleOn("HallScene");
  EXPECT_EQ(gameService().getPeople(), 0);
  EXPECT_TRUE(gameService().getCurrentLevelData().empty());

  // The other way round, a failure followed by a success also loses the level: the stage remains
  // 3.
  enterHall(3, {{false, 0}, {true, 80}});
  tap("ui/ui_up.png");
  settleOn("MapScene");
  EXPECT_EQ(coinService().getStage(), 3);
}

TEST_F(HallSceneTest, AVideoPaysAgainWhenItsDialogClosesButOnlyOnce) {
  video(1);
  enterHall(1);
  EXPECT_FALSE(sees("ui/bonus.png"));
  tap("ui/b5.png");
  wait(2);
  EXPECT_EQ(coinService().getRemainCoins(), 50);
  // The place is remembered because the button may be gone by the second tap. The video pays 50,
  // the first tap on the button another 50, and the second tap nothing.
  const Vec2 ok = waitFor("ui/ui_ok_1.png").centre();
  tap(ok);
  tap(ok);
  EXPECT_EQ(coinService().getRemainCoins(), 100);

  // Once no video is on offer, its button gives way to the bonus.
  video({});
  waitFor("ui/bonus.png", 3);
  EXPECT_FALSE(sees("ui/b5.png"));
}

TEST_F(HallSceneTest, APickedBonusIsKeptByAPlayerWhoLeavesAtOnce) {
  settings().setInt(kBonusCount, 1);
  settings().setInt(kBonusStart, 1);
  enterHall(1);
  tap(kBonusDue);
  wait(0.6F);
  tap("ui/box1.png");
  press(Key::kBack);
  settleOn("MapScene");
  // The player is already on the map; the coins must be stored all the same, and the next reminder
  // set for 86400 seconds, one day.
  wait(3);
  EXPECT_EQ(calls("setNotificationNew").back().at(2), Value(86400));
  EXPECT_EQ(storedAfterRestart("RemainCoins"), Value(10));
}

TEST_F(HallSceneTest, TheTenthBonusIsTheLast) {
  settings().setInt(kBonusCount, 9);
  settings().setInt(kBonusStart, 1);
  enterHall(1);
  tap(kBonusDue);
  wait(0.6F);
  tap("ui/box1.png");
  waitUntilGone(ofClass("LQ_BonusLayer"));
  // The title bar has to show the new sum, not just the service hold it.
  EXPECT_TRUE(sees(text(std::to_string(coinService().getRemainCoins())).inside(ofClass("TitleBarLayer"))));
  EXPECT_FALSE(calls("cancelAllNotificationNew").empty());

  // Neither a later hour in the same hall nor a fresh entry may bring an eleventh bonus.
  harness.moveClock(100000);
  wait(7);
  EXPECT_FALSE(sees("ui/bonus.png"));
  enterHall(1);
  wait(7);
  EXPECT_FALSE(sees("ui/bonus.png"));
}

TEST_F(HallSceneTest, AnUpgradeIsPaidOnceOrSaysWhatIsMissing) {
  settings().setInt("RemainCoins", 50);
  enterHall(1);
  node<HallBgLayer>()->getUpgradeButton()->parent()->setVisible(true);
  // Kept as a point, so that the second tap hits the same spot even when the dialog lies over the
  // button.
  const Vec2 upgrade = waitFor("hall/hall_upgrade.png").at(0.8F, 0.8F);
  tap(upgrade);
  tap(upgrade);
  // Levels count from 0 in the service and from 1 on screen, so 1 here reads LEVEL 2. The step
  // costs 14: 50 goes to 36 once, despite two taps.
  EXPECT_EQ(hallService().getCurrentLevel(), 1);
  EXPECT_EQ(coinService().getRemainCoins(), 36);
  waitFor(text("LEVEL 2"));
  waitFor(picture("hall/hall_smoothies_2.png").inside(ofClass("UpGradePopLayer")));
  tap("ui/ui_ok_1.png");
  wait(0.5F);

  // The next step costs 33, so 30 coins are 3 short and the level stays.
  coinService().setCoins(30);
  tap(upgrade);
  waitFor(text("You Need 3 Coins"));
  EXPECT_EQ(hallService().getCurrentLevel(), 1);
}

TEST_F(HallSceneTest, EveryThirdGuestBringsAMiniGameWithAPrize) {
  settings().setInt("CurrentPlayingAnimalIndex", 5);
  enterHall(1);
  wait(1);
  EXPECT_FALSE(gameService().getMiniGameIsWaitForDone());

  HallScene::playMiniGameToUnlock();
  EXPECT_EQ(gameService().getMiniGamePlayIndex(), 1);
  // Fatal on purpose, since the next line reads through the pointer.
  ASSERT_NE(miniGameService().prop(), nullptr);
  EXPECT_EQ(miniGameService().prop()->keyName, "TOOL_2");
}

TEST_F(HallSceneTest, TheQueueCanAlsoWalkInTogetherAndSeeItsFirstCustomerOut) {
  Node* layer = plainLayer();
  HallBgLayer* room = place(layer, HallBgLayer::create());
  room->setAllPeopleSprites({{1, 1}, {2, 2}}, true);
  room->doEnterHallAnimation();
  // Both start 220 points left of their places at 80 and 160, outside the window, and keep their
  // distance while walking.
  EXPECT_THAT(customerPlaces(), ElementsAre(-140, -60));
  wait(3);

  int departures = 0;
  room->doLeaveHallAnimation([&] { ++departures; });
  wait(3.5F);
  EXPECT_EQ(departures, 1);
  EXPECT_THAT(customerPlaces(), ElementsAre(160));
  // The first in the list stood in front and left; the second has taken the bubble over with the
  // front place.
  EXPECT_TRUE(sees(picture(kBubble).inside("hall/normal/ui_people2.png")));
}

// For each column of the window that the picture covers, the lowest and the highest of its opaque points there.
std::map<int, std::pair<float, float>> opaqueColumns(const Seen& seen) {
  constexpr int kSeeThrough = 25;
  const std::optional<Image> image = Image::load(seen.image);
  EXPECT_TRUE(image) << seen.image;
  std::map<int, std::pair<float, float>> columns;
  // The load is checked without ending the test, so the loop tests the image too, and a missing
  // one gives an empty map.
  for (int row = 0; image && row < image->height(); ++row) {
    for (int column = 0; column < image->width(); ++column) {
      if (image->at(column, row).a <= kSeeThrough) continue;
      // Half a pixel is added to hit the pixel's middle. Rows count from the top while heights in
      // the window count from the bottom, hence the subtraction from 1.
      const Vec2 point = seen.at((static_cast<float>(column) + 0.5F) / static_cast<float>(image->width()),
                                 1 - (static_cast<float>(row) + 0.5F) / static_cast<float>(image->height()));
      // Several image columns can fall into one window column: the first point opens the entry
      // with equal ends, later ones widen it.
      const auto [place, added] = columns.try_emplace(static_cast<int>(std::floor(point.x)), point.y, point.y);
      place->second = {std::min(place->second.first, point.y), std::max(place->second.second, point.y)};
    }
  }
  return columns;
}

class HallInEveryWindow : public HallSceneTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(HallInEveryWindow, NoCustomerWaitingUnderTheAlbumReachesUpToIt) {
  launch({.size = GetParam()});
  Node* layer = plainLayer();
  for (int customer = 1; customer <= 8; ++customer) {
    layer->removeAllChildren();
    // The second entry waits behind the first. The front customer gets the next picture, with 8
    // wrapping round to 1, so the picture searched for below is on the waiting one alone.
    place(layer, HallBgLayer::create())->setAllPeopleSprites({{1, customer % 8 + 1}, {1, customer}}, true);
    const auto album = opaqueColumns(waitFor("hall/hall_bx.png"));
    const auto waiting = opaqueColumns(waitFor(format("hall/normal/ui_people%d.png", customer)));
    // How far the head comes up past the album's lowest edge, at worst.
    float reach = -std::numeric_limits<float>::infinity();
    for (const auto& [column, body] : waiting) {
      const auto above = album.find(column);
      // Compares columns both pictures share. A head up to 300 under an album edge at 310 gives
      // -10, a clear gap; a positive value means overlap.
      if (above != album.end()) reach = std::max(reach, body.second - above->second.first);
    }
    // With no shared column the reach stays at minus infinity and would pass the check below
    // without having measured anything.
    ASSERT_FALSE(std::isinf(reach)) << "customer " << customer << " stands apart from the album";
    EXPECT_LT(reach, 0) << "customer " << customer;
  }
}

// The games button, grown, stands close under the next button.
TEST_P(HallInEveryWindow, AtTheTopOfTheGamesButtonsBeatTheNextButtonsFootStillLeadsOn) {
  launch({.size = GetParam()});
  open("HallScene", 0);
  wait(3);
  // Taps at the moment the games button is largest and most likely to take the touch.
  waitUntilGrown("store/ui_game_1.png", 1.18F);
  tap(Vec2{295.5F, windowSize().height - 42.5F});
  settleOn("SelectLevelTipLayer");
}

INSTANTIATE_TEST_SUITE_P(Shapes, HallInEveryWindow, testing::ValuesIn(kWindowShapes),
                         testing::PrintToStringParamName());

// A small finger misses by a few points: a tap in a plus's picture beside the round it draws, or in the window's top
// corners, does what the button does, since nothing else that takes taps is seen there.
TEST_P(HallInEveryWindow, ANearMissOfTheTitleBarsButtonsCounts) {
  launch({.size = GetParam()});
  const Size window = windowSize();
  // Looks the bar up at each call, because every case opens the hall anew and its buttons with it.
  const auto plusBox = [this](bool coins) {
    const auto* bar = node<TitleBarLayer>();
    return (coins ? bar->getCoinButton() : bar->getDiamondButton())->worldBox();
  };
  const struct {
    std::function<Vec2()> where;
    const char* opens;
  } cases[]{
      {[&] {
         return plusBox(true).at(kCentreLeft) + Vec2{2.2F, 0};
       },
       "BuyCoinLayer"},
      {[&] {
         return plusBox(true).origin() + Vec2{plusBox(true).width - 2.8F, 4.2F};
       },
       "BuyCoinLayer"},
      {[&] {
         return plusBox(true).at(kTopLeft) + Vec2{24, -2};
       },
       "BuyCoinLayer"},
      {[&] {
         return plusBox(false).at(kCentreLeft) + Vec2{2.2F, 0};
       },
       "BuyDiamondLayer"},
      {[&] {
         return Vec2{2, window.height - 2};
       },
       "MapScene"},
      {[&] {
         return Vec2{window.width - 2, window.height - 2};
       },
       "SelectLevelTipLayer"},
  };
  for (const auto& each : cases) {
    open("HallScene", 3);
    wait(3);
    const Vec2 point = each.where();
    tap(point);
    wait(1.5F);
    // Some buttons open a layer over the hall and others change the screen, so either one counts.
    EXPECT_TRUE(sees(ofClass(each.opens)) || screen() == each.opens)
        << each.opens << " at " << point.x << ", " << point.y;
  }
}

}  // namespace
}  // namespace sweetshop
