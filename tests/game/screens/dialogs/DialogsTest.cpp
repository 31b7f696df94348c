/*
 * Opens each dialog on a plain layer, fills it through its setter, and checks the pictures,
 * amounts and buttons that result. The order and cleaning dialogs do more than show numbers:
 * filling the first records the customer's result, and leaving the second pays the ticked rows
 * into the order's profit and the wallet. Progress bars fill over time and some buttons come late,
 * so those tests wait before they read or tap.
 */
#include <set>

#include "game/screens/dialogs/AccountLayer.h"
#include "game/screens/dialogs/AchieveLayer.h"
#include "game/screens/dialogs/CBPopLayer.h"
#include "game/screens/dialogs/WarningPopLayer.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "kit/popups/PopUpSlot.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;

constexpr auto kIcon = "icon.png";

class DialogTest : public GameTest {
 protected:
  template <class T>
  T* popUp() {
    Node* layer = plainLayer();
    // Each call uses a new slot, so a dialog from an earlier round does not hold up the next one.
    // Without the animation the dialog stands in its final place at once.
    return PopUpSlot().open(layer, T::create(), {.animated = false});
  }
};

TEST_F(DialogTest, EachWarningShowsAMessageOfItsOwn) {
  using W = WarningPopLayer;
  std::set<std::string> messages;
  // The presets are pointers to member functions, so a new one needs just another entry here.
  for (const auto preset : {&W::setPictureGet2, &W::setVideoTitle, &W::setVideoTitle2, &W::setPictureNotEnough,
                            &W::novideo, &W::skipNow, &W::skipTools, &W::passAllTools, &W::tips}) {
    W* warning = popUp<W>();
    EXPECT_EQ(count(ofClass("Button")), 1);
    (warning->*preset)();
    // Inserting an image that is already in the set gives false, which is how two warnings with
    // the same message are caught.
    EXPECT_TRUE(messages.insert(waitFor(picture("ui/*")).image).second);
  }
}

TEST_F(DialogTest, AFinishedOrderIsRecordedAndItsShareShown) {
  auto* dialog = popUp<AchieveLayer>();
  order().profit = 90;
  dialog->setPicture(80, 100);
  // The recorded 90 comes from the order's profit; the 80 and 100 passed to the dialog are for
  // display.
  EXPECT_THAT(gameService().getCurrentLevelData(), ElementsAre(CustomerResult{true, 90}));
  EXPECT_THAT(texts(), ElementsAre("80", "/", "100"));
  // The bar fills by 50 percent a second, so it is halfway to 80 now and complete after 1.6
  // seconds.
  wait(0.8F);
  EXPECT_NEAR(node<ProgressBar>()->percent(), 40, 1);
  wait(2);
  EXPECT_FLOAT_EQ(node<ProgressBar>()->percent(), 80);
  EXPECT_FALSE(dialog->getOKButton()->isTouchEnabled());
}

TEST_F(DialogTest, ASkippedCleaningOffersToGiveUpAndPaysTheTickedRowsOnce) {
  auto* board = popUp<AccountLayer>();
  board->setPicture({{kIcon, 5, true}, {kIcon, 5, true}, {kIcon, 20, false}, {kIcon, 5, true}});
  int profitSeenByOpener = 0;
  // The opener's handler must find the profit already booked, so the board has to pay before it
  // calls the handler.
  board->getGiveUpButton()->onTap([&] { profitSeenByOpener = order().profit; });

  // The buttons are held back while the bar fills, so a board cannot be left before its result
  // shows.
  wait(1.1F);
  EXPECT_EQ(count(ofClass("Button")), 0);
  wait(0.5F);
  // Three rows of 5 out of a total of 35 make 42.86 percent, cut to a whole 42.
  EXPECT_EQ(node<ProgressBar>()->percent(), 42);
  EXPECT_EQ(count("ui/ui_xzk_qd.png"), 3);
  EXPECT_TRUE(sees("ui/ui_shibai.png"));
  EXPECT_FALSE(sees("ui/ui_next.png"));

  tap("ui/ui_up.png");
  tap("ui/ui_retry.png");
  EXPECT_EQ(profitSeenByOpener, 15);
  EXPECT_EQ(order().profit, 15);
  EXPECT_EQ(storedAfterRestart("RemainCoins"), Value(15));
}

TEST_F(DialogTest, AFullCleaningOffersToGoOn) {
  popUp<AccountLayer>()->setPicture({{kIcon, 3, true}, {kIcon, 14, true}});
  tap("ui/ui_next.png");
  EXPECT_TRUE(sees("ui/ui_chenggong.png"));
  EXPECT_FALSE(sees("ui/ui_up.png"));
  EXPECT_EQ(coinService().getRemainCoins(), 17);
}

TEST_F(DialogTest, TheCleaningBoardSpacesAmountsAndTotalsEvenly) {
  using Task = AccountLayer::Task;
  const std::vector<Task> boards[]{
      {{"new/xzl/ql_xzl_nz.png", 5, true},
       {"new/xzl/ql_xzl_mb.png", 5, false},
       {"new/xzl/ql_xzl_xcq.png", 5, false},
       {"new/xzl/ql_xzl_bdscj.png", 20, false}},
      {{"new/xzl/ql_xzl_lt.png", 3, true},
       {"new/xzl/ql_xzl_mb.png", 3, false},
       {"new/xzl/ql_xzl_bs.png", 3, false},
       {"new/xzl/ql_xzl_mhq.png", 14, true}},
  };
  for (const std::vector<Task>& tasks : boards) {
    popUp<AccountLayer>()->setPicture(tasks);
    wait(2);
    for (const Seen& row : findAll("ui/ui_jsjm_dkx.png")) {
      // The search stays within the row, because the same kinds of picture and label appear in the
      // other rows too.
      const Rect tool = waitFor(picture("new/xzl/*").inside(same(row))).box;
      const Rect amount = waitFor(ofClass("Label").inside(same(row))).box;
      const Rect coin = waitFor(picture("ui/ui_jbd.png").inside(same(row))).box;
      EXPECT_GE(amount.x - tool.right(), 1) << amount.x;
      EXPECT_GE(coin.x - amount.right(), 1) << amount.x;
    }
    const std::vector<Seen> total = findAll(ofClass("GlyphLabel"));
    ASSERT_EQ(total.size(), 3);
    // The total is drawn in three parts, and the gap before the middle one must equal the gap
    // after it, whatever the digits.
    EXPECT_NEAR(total[1].box.x - total[0].box.right(), total[2].box.x - total[1].box.right(), 0.01F)
        << total[0].text << total[1].text << total[2].text;
  }
}

TEST_F(DialogTest, NothingToEarnLeavesTheBarEmpty) {
  // With no rows the total is 0, so the share cannot come from a division and has to be set to 0.
  popUp<AccountLayer>()->setPicture({});
  wait(1);
  EXPECT_EQ(node<ProgressBar>()->percent(), 0);
}

TEST_F(DialogTest, ALockedItemAndItsPriceAreFittedToTheButtons) {
  using enum CBPopLayer::Kind;
  // The smaller font is for a topping with a three-digit price: 99 keeps size 20 and 100 drops to
  // 15, while coffee at 100 stays at 20.
  const struct {
    const char* item;
    int price;
    CBPopLayer::Kind kind;
    float fontSize;
  } cases[]{{"ui/ui_ctt.png", 99, kTopping, 20}, {"ui/ui_jbd.png", 100, kTopping, 15}, {kIcon, 100, kCoffee, 20}};
  for (const auto& [item, price, kind, fontSize] : cases) {
    popUp<CBPopLayer>()->unlockTool(price, item, kind);
    EXPECT_EQ(node<Label>()->fontSize(), fontSize);
    // The item is pictured twice, and both pictures are scaled to a width of 50 whatever the size
    // of the image.
    ASSERT_EQ(count(item), 2);
    for (const Seen& shown : findAll(item)) EXPECT_NEAR(shown.box.size().width, 50, 0.01F);
  }
}

TEST(GetFont, KnowsOnlyExactNames) {
  EXPECT_EQ(getFont("Impact"), "Impact.ttf");
  // A trailing space is enough to miss the name, and a miss gives an empty string, not a default
  // font.
  EXPECT_EQ(getFont("Impact "), "");
}

}  // namespace
}  // namespace sweetshop
