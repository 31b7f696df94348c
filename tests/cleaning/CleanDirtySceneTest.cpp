/*
 * Plays the table-cleaning scene by touch and checks what it pays, which tools it frees and which
 * screen follows. A test opens the scene for an order, cleans some or all of a table with the
 * CleaningTest helpers, then reads coins, sounds, pictures and the current screen. Tools are
 * numbered from 0 and come free one after another as the work before them is finished. Some tests
 * repeat in several window shapes, since positions depend on the window.
 */
#include "cleaning/CleaningTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;

class CleanDirtySceneTest : public CleaningTest {};

class CleaningInEveryWindow : public CleaningTest, public testing::WithParamInterface<int> {};

TEST_P(CleaningInEveryWindow, EveryOrdersTablesAreCleanedByDraggingAndPayThirtyFiveCoins) {
  struct Order {
    int goods;
    std::vector<std::pair<int, int>> tablesAndCoins;
  };
  launch({.size = {640, GetParam()}});
  // Each order pays 35 in total, whether for one table or split over two: goods 2 pays 23 for
  // table 3, then 12 for table 0.
  for (const Order& each :
       {Order{0, {{0, 35}}}, {1, {{1, 35}}}, {4, {{4, 35}}}, {2, {{3, 23}, {0, 12}}}, {5, {{3, 12}, {2, 23}}}}) {
    SCOPED_TRACE(each.goods);
    open(kScreen, each.goods);
    for (const auto& [table, pay] : each.tablesAndCoins) {
      // Read anew for each table, because coins add up over all the orders of one launch.
      const int before = coins();
      ASSERT_EQ(screen(), kScreen);
      EXPECT_EQ(order().cleanSceneType, table);
      play();
      EXPECT_EQ(coins() - before, pay);
    }
    EXPECT_EQ(screen(), "BuyFoodsScene");
    EXPECT_EQ(order().profit, 35);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, CleaningInEveryWindow, testing::Values(853, 960, 1136));

class CoinBagInEveryWindow : public CleaningTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(CoinBagInEveryWindow, StandsWhollyAboveTheToolShelfAndTakesATapOnItsFoot) {
  // Allows for rounding when two edges should just touch.
  constexpr float kAbout = 0.01F;
  launch({.size = GetParam()});
  video(1);
  open(kScreen);
  wait(5);
  const Rect bag = waitFor("ui/ui_jbt_?.png").box;
  EXPECT_GE(bag.y + kAbout, waitFor("new/tool/ql_tool_gjl.png").box.top());
  EXPECT_GE(bag.y + kAbout, node<ItemsBarSprite>()->worldBox().top()) << "the shelf holds its tools while disabled";

  // The foot of the sack, which its picture draws 3.5 to 6.5 points above its bottom as the sack hops.
  tap(Vec2{bag.centre().x, bag.y + 8});
  EXPECT_TRUE(sees(ofClass("WarningPopLayer")));
  EXPECT_EQ(heard("sound/touch.mp3"), 0) << "no tool was picked up";
}

INSTANTIATE_TEST_SUITE_P(Windows, CoinBagInEveryWindow, testing::ValuesIn(kWindowShapes),
                         testing::PrintToStringParamName());

TEST_F(CleanDirtySceneTest, ToolsAreFreedInOrderAndPulseUntilPickedUp) {
  open(kScreen);
  // Tool 1 isn't free yet, so pressing it must not pick it up.
  down(home(1));
  EXPECT_FALSE(tool(1)->isHeld());
  up();
  EXPECT_TRUE(node<Sprite>("new/xzl/ql_xzl_mb.png")->color() == kBlack);

  cleanFirst(1);
  EXPECT_EQ(heard("sound/onedown.mp3"), 4) << "three nails, the last of them twice";
  EXPECT_TRUE(node<Sprite>("new/xzl/ql_xzl_mb.png")->color() == kWhite);
  EXPECT_FALSE(tool(2)->isTouchEnabled());
  waitUntil([&] { return tool(1)->scale() > 1.2F; }, "the pulse");
  // Picking the tool up must end the pulse for good: a second later its scale is back at 1 and no
  // action is left.
  tap(home(1));
  wait(1);
  EXPECT_EQ(tool(1)->scale(), 1);
  EXPECT_EQ(tool(1)->actionCount(), 0);

  drive::cleanTable(*this);
  // A running total that includes the four from the first stage.
  EXPECT_EQ(heard("sound/onedown.mp3"), 10 + 3);
  EXPECT_EQ(heard("sound/alldown.mp3"), 1);
  EXPECT_FALSE(sees("ui/ui_skip_1.png"));
  EXPECT_TRUE(sees("ui/ui_next_1.png"));
}

TEST_F(CleanDirtySceneTest, StainsThatFadeTogetherDoNotFreeTheWrenchWhileItWorks) {
  openTable(SceneInfo::kKitchen);
  cleanFirst(1);
  down(home(1));
  // The places are gathered before the tool moves. The short wait at each makes the fades overlap.
  for (const Seen& stain : findAll("new/tool/ql_tool_yz_?.png")) {
    bringTip(1, stain.centre());
    wait(0.3F);
  }
  up();
  // Counting just the waits, the stains were reached 1.1, 0.8 and 0.5 seconds ago, so the first is
  // gone while two still fade.
  wait(0.2F);
  EXPECT_EQ(count("new/tool/ql_tool_yz_?.png"), 2) << "one stain has gone";
  EXPECT_FALSE(tool(2)->isTouchEnabled()) << "while two still fade";
  waitUntil([&] { return tool(2)->isTouchEnabled(); }, "the wrench");
  // Seven in all: the last piece of a stage sounds twice, giving 2 + 1 for the first stage and 3 +
  // 1 for the stains.
  EXPECT_EQ(heard("sound/onedown.mp3"), 2 + 1 + 3 + 1);
  down(home(2));
  bringTip(2, waitFor("new/tool/ql_tool_tllm_1.png").centre());
  up();
  wait(1);
  // The wrench is still at work one second after it was let go, so it can't be taken again. It is
  // done after 2.2 seconds.
  EXPECT_FALSE(tool(2)->isTouchEnabled());
  wait(1.2F);
  EXPECT_TRUE(sees("new/tool/ql_tool_tllm_4.png"));
  EXPECT_TRUE(isHome(2));
  EXPECT_TRUE(tool(3)->isTouchEnabled());
}

TEST_F(CleanDirtySceneTest, GivingUpPaysTheTickedRowsAndLosesTheCustomer) {
  open(kScreen);
  cleanFirst(2);
  skipToBoard();
  EXPECT_EQ(count("ui/ui_xzk_qd.png"), 2);
  EXPECT_FALSE(sees("ui/ui_next.png"));
  leaveBy("ui/ui_up.png");
  settle();
  EXPECT_EQ(screen(), "HallScene");
  EXPECT_EQ(coins(), 10);
  EXPECT_THAT(gameService().getCurrentLevelData(), ElementsAre(CustomerResult{false, 10}));
}

TEST_F(CleanDirtySceneTest, RetryingTheSecondTableReplaysItAndTheBoardAnswersOnce) {
  open(kScreen, 2);
  play();
  cleanFirst(1);
  skipToBoard();
  wait(1);
  // Two fingers press two buttons and lift one after the other. The retry lifts first and must
  // win, so the scene starts again instead of leaving for the hall.
  down("ui/ui_retry.png", 0);
  down("ui/ui_up.png", 1);
  up(0);
  up(1);
  settle();
  EXPECT_EQ(screen(), kScreen);
  EXPECT_EQ(count("new/tool/ql_tool_cyst.png"), 3);
  // The first table's full 23 is kept, and 3 is paid for the one stage done on the second.
  EXPECT_EQ(coins(), 23 + 3);
  EXPECT_TRUE(gameService().getCurrentLevelData().empty());
}

TEST_F(CleanDirtySceneTest, TheQuestionAnswersOnce) {
  open(kScreen);
  tap("ui/ui_skip_1.png");
  down(kOk, 0);
  down("ui/ui_gb_3.png", 1);
  // Remembers where the button is, so the tap below can strike the same place after the question
  // has been answered.
  const Seen ok = waitFor("ui/ui_ok_?.png");
  up(0);
  up(1);
  tap(ok);
  wait(2);
  EXPECT_EQ(count(ofClass("AccountLayer")), 1);
  EXPECT_TRUE(sees("ui/ui_up.png"));
}

TEST_F(CleanDirtySceneTest, APopUpTakesTheToolFromTheHandAndKeepsItInTheBar) {
  open(kScreen);
  down(home(0));
  move(window(0.5F, 0.9F));
  // A second finger opens the pop-up while the first still holds the tool. The first then moves on
  // over the dirt, which must clean nothing.
  down("ui/ui_skip_1.png", 1);
  up(1);
  bringTip(0, waitFor("new/tool/ql_tool_cyst.png").centre());
  wait(0.5F);
  EXPECT_TRUE(isHome(0));
  EXPECT_FALSE(sees("new/tool/ql_tool_spz.png"));
  up();
  down(home(0));
  EXPECT_FALSE(tool(0)->isHeld());
}

TEST_F(CleanDirtySceneTest, ADisabledBarKeepsItsTools) {
  open(kScreen);
  node<CleanDirtyScene>()->bottomBarFalse();
  tap(home(0));
  // The pick-up sound tells whether the tool was taken: none while the bar is off, one after it is
  // on again.
  EXPECT_EQ(heard("sound/touch.mp3"), 0);
  node<CleanDirtyScene>()->bottomBarTrue();
  tap(home(0));
  EXPECT_EQ(heard("sound/touch.mp3"), 1);
}

TEST_F(CleanDirtySceneTest, TheCustomerComesWithTheirOrderBeforeTheShop) {
  open(kScreen, 4);
  // Customer 6 is the one whose picture, ui_people6.png, is awaited below.
  gameService().setCurrentLevelInfo({{.food = 5, .customer = 6}});
  drive::cleanTable(*this);
  tap("ui/ui_next_1.png");
  tap(kOk);
  tap("ui/ui_next.png");
  EXPECT_FALSE(sees("hall/normal/*")) << "not even the lips";
  // The customer is seen after 2.8 seconds, and the shop has opened by 3.4.
  wait(2.8F);
  EXPECT_TRUE(sees("hall/normal/ui_people6.png"));
  EXPECT_TRUE(sees(gameService().playingGoods().image));
  wait(0.6F);
  EXPECT_EQ(screen(), "BuyFoodsScene");
}

TEST_F(CleanDirtySceneTest, AnUnknownTableIsEmptyAndCanBeLeft) {
  // No table has the number 7, so there is no dirt to show and nothing to pay, yet the board must
  // still offer the way on.
  openTable(static_cast<SceneInfo::SceneType>(7));
  EXPECT_FALSE(sees("new/xzl/*"));
  tap("ui/ui_skip_1.png");
  tap(kOk);
  leaveBy("ui/ui_next.png");
  EXPECT_EQ(coins(), 0);
}

}  // namespace
}  // namespace sweetshop
