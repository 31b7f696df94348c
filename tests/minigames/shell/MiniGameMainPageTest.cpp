/*
 * Drives the main page of the mini games through a launched game: how it is entered and left, how
 * a reward is counted into the total, and how its cells lead to the games. Values that the page
 * reads on opening, such as the diamonds, the chosen game and getCoin, are set before open(). Many
 * steps tap twice or too early on purpose, to prove that the page ignores a touch while it is
 * counting or closing.
 */
#include "minigames/shell/MiniGameMainPage.h"

#include "drive/MiniGames.h"
#include "minigames/shell/MiniGameCatalog.h"
#include "minigames/shell/MiniGameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using drive::commonPicture;

class MiniGameMainPageTest : public GameTest {
 protected:
  // The total already includes the reward: with 12 of 100 the page starts from 88 and counts up.
  // All three values must be in place before the page opens.
  void openAfterReward(int id, int reward, int total) {
    settings().setInt("RemainDiamonds", total);
    chooseMiniGame(id);
    getCoin = reward;
    open("MiniGameMainPage");
  }

  std::string shownTotal() { return node<MiniGameImageLabelSprite>()->getText(); }
};

TEST_F(MiniGameMainPageTest, LaunchHandsOverTheCoinSettings) {
  launch();
  EXPECT_TRUE(miniGameService().getBoolForKey("WillShowCoins", false));
  EXPECT_EQ(miniGameService().getFloatForKey("CoinsConvertValue", 0), 0.5F);
}

TEST_F(MiniGameMainPageTest, EveryEntryOpensItAndItClosesOnce) {
  const struct {
    const char* from;
    Query button;
    bool keepsPrize;
  } entries[] = {{"StartScene", "store/ui_game_1.png", false},
                 {"MapScene", "map/map_minigame.png", false},
                 {"TitleBarLayer", "store/ui_game_1.png", true},
                 {"BuyDiamondLayer", "ui/ui_mingame.png", false},
                 {"BuyCoinsScene", "hall/hall_an_1.png", false}};
  int coins = 0;
  for (const auto& [from, button, keepsPrize] : entries) {
    SCOPED_TRACE(from);
    open(from);
    wait(3);
    const std::string caller = screen();
    // A new number for each entry, 1 to 5, so that a value left in MY_COINS by the entry before
    // cannot pass.
    settings().setInt("RemainCoins", ++coins);
    miniGameService().setProp(MiniGamePropInfo::create());
    tap(button);
    settle();
    ASSERT_EQ(screen(), "MiniGameMainPage");
    EXPECT_EQ(settings().getInt("MY_COINS"), coins);
    EXPECT_EQ(miniGameService().prop() != nullptr, keepsPrize);

    tap(commonPicture("guanbi1.png"));
    // The page is already closing. If this tap or the next still worked, a second scene would
    // close or a game's rules would open, and the caller would not be on screen.
    tap(commonPicture("guanbi1.png"));
    tap({82, 350});  // The first cell.
    wait(2);
    EXPECT_EQ(screen(), caller);
  }
}

TEST_F(MiniGameMainPageTest, ARewardWhoseGameHasNoCellIsShownAtOnce) {
  openAfterReward(7, 12, 100);
  step();
  EXPECT_EQ(shownTotal(), "100");
  leaveBy(commonPicture("guanbi1.png"));
  EXPECT_EQ(getCoin, 0);
}

TEST_F(MiniGameMainPageTest, ARewardIsCountedInBeforeThePageCanBeUsed) {
  openAfterReward(1, 12, 100);
  EXPECT_EQ(shownTotal(), "88");
  // Both taps fall within the count and must do nothing. The same cell answers at the end of the
  // test, once the total is reached.
  tap(commonPicture("guanbi1.png"));
  tap(commonPicture("game1.png"));
  waitUntil([&] { return shownTotal() == "89"; }, "the count", 1);
  const Rect plate = waitFor(commonPicture("goldbar.png")).box;
  EXPECT_TRUE(plate.contains(waitFor(commonPicture("gem1.png")).centre()));

  // One diamond takes about 0.05 seconds: 0.3 seconds add 6, from 89 to 95. Six more would make
  // 101, but the count stops at the total.
  wait(0.3F);
  EXPECT_EQ(shownTotal(), "95");
  wait(0.3F);
  EXPECT_EQ(shownTotal(), "100");
  EXPECT_FALSE(sees(commonPicture("gem1.png")));
  tap(commonPicture("game1.png"));
  settle();
  EXPECT_EQ(screen(), "MiniGameReminder");
}

TEST_F(MiniGameMainPageTest, ATotalThatIsAlreadyShownFreesThePage) {
  openAfterReward(1, 12, 100);
  // The new total is below the 88 on show, so there is nothing left to count up. The page must
  // take it over and unlock all the same.
  settings().setInt("RemainDiamonds", 80);
  wait(1);
  EXPECT_EQ(shownTotal(), "80");
  leaveBy(commonPicture("guanbi1.png"));
}

TEST_F(MiniGameMainPageTest, EachCellLeadsThroughItsRulesToItsGameWhichThePauseRestarts) {
  // In the order of their ids, starting from 1.
  const char* const games[] = {"MiniGameJumpLadderScene", "MiniGameJumpScene", "MiniGameBirdFlyScene",
                               "MiniGameBreakOutScene"};
  open("MiniGameMainPage");
  int id = 0;
  for (const char* game : games) {
    tap(commonPicture(format("game%d.png", ++id)));
    waitFor(commonPicture(format("remind%d.png", id)));
    tap(commonPicture("start.png"));
    tap(commonPicture("start.png"));
    wait(0.6F);
    ASSERT_EQ(screen(), game);

    // Held by a Ref, so that a later scene cannot get the same address and pass for this one.
    const Ref<Scene> first = stage().runningScene();
    // The restart comes first and must end in a new scene of the same game, from which the second
    // round then quits to the main page.
    for (const char* button : {"re1.png", "quit1.png"}) {
      EXPECT_EQ(screen(), game);
      drive::startMiniGame(*this);
      tap(commonPicture("pause1.png"));
      tap(commonPicture(button));
      settle();
      EXPECT_NE(stage().runningScene(), first);
    }
    ASSERT_EQ(screen(), "MiniGameMainPage");
  }
}

TEST_F(MiniGameMainPageTest, OnAShortWindowADragScrollsTheCellsAndChoosesNone) {
  launch({.size = {768, 1024}});
  open("MiniGameMainPage");
  const Vec2 start = waitFor(commonPicture("game1.png")).centre();
  drag(start, start + Vec2{0, 40}, 0.05F);
  wait(1);
  EXPECT_GT(waitFor(commonPicture("game1.png")).centre().y, start.y + 10);
  // Entering the first game from here also shows that the drag, which began on its cell, left the
  // page open.
  drive::enterMiniGame(*this, 1);
}

TEST_F(MiniGameMainPageTest, AVisitFromTheTitleBarBringsDiamondsBackToIt) {
  open("TitleBarLayer");
  tap("store/ui_game_1.png");
  playUntil("TitleBarLayer");
  const int diamonds = settings().getInt("RemainDiamonds");
  EXPECT_GT(diamonds, 0);
  waitFor(text(std::to_string(diamonds)));
}

}  // namespace
}  // namespace sweetshop
