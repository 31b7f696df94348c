/*
 * Checks a single held tool, the registry that makes tools by type, the bar that lays items in a
 * row and the pop-up grid that stands them on shelves. Items from makeItems add their index to
 * tapped when pressed, so that list tells a press from a scroll and shows which item was hit. The
 * expected coordinates follow from a window 320 points wide, and bars and grids made here start
 * with nothing in tapped.
 */
#include "cooking/kit/ItemsListPopLayer.h"
#include "cooking/kit/Tool.h"
#include "cooking/kit/ToolsBar.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kItemPicture = "sl/sg/sl_sg_sg_1.png";
constexpr auto kShelf = "ui/ui_tcj.png";

class Mop : public Tool {
 public:
  static Tool* create(int index) {
    Tool* mop = make<Mop>(ButtonSpec{.normal = kItemPicture, .size = Size{100, 100}});
    mop->setIndex(index);
    return mop;
  }

  using Tool::Tool;
  Vec2 getEffectPoint() const override { return {}; }
  // Of the 100 by 100 picture only the inner 60 by 60 can be gripped. With the mop at (100, 100)
  // that is 70 to 130 each way, so a press at (55, 55) is on the picture but misses the handle.
  Rect getRespondRectPercent() const override { return {0.2F, 0.2F, 0.6F, 0.6F}; }
  ToolType getType() const override { return kToolTypeBroom; }
};

class ItemListsTest : public GameTest {
 protected:
  ToolsBar::Items makeItems(int count, Size size = {60, 80}) {
    ToolsBar::Items items;
    for (int index = 0; index < count; ++index) {
      items.emplace_back(NormalTool::create(
          index, {.normal = kItemPicture, .size = size, .onTap = [this, index] { tapped.push_back(index); }}));
    }
    return items;
  }

  ToolsBar* makeBar(int count, float itemWidth = 60) {
    Node* layer = plainLayer();
    ToolsBar* bar = place(layer, ToolsBar::create());
    bar->setTools(makeItems(count, {itemWidth, 80}));
    return bar;
  }

  static Vec2 centreOf(const Node* node) { return node->worldBox().centre(); }

  std::vector<int> tapped;
};

TEST_F(ItemListsTest, ToolIsHeldByItsHandleAndFollowsTheFingerUnlessLockedOrCalledOff) {
  Node* layer = plainLayer();
  Tool* mop = place(layer, Mop::create(0), {.points = {100, 100}});
  int releases = 0;
  mop->on(ControlEvent::kUp, [&] { ++releases; });

  drag({55, 55}, {200, 200});
  EXPECT_EQ(mop->position(), (Vec2{100, 100}));
  EXPECT_EQ(heard("sound/touch.mp3"), 0);

  down({110, 100});
  move({160, 120});
  // Called off in mid-drag, the mop stays at (150, 120), which is its start plus the finger's (50,
  // 20), and the release goes unreported. The mark must not outlast this press, since the last
  // drag works without clearing it.
  mop->setEndTouching(true);
  move({300, 300});
  up();
  EXPECT_EQ(mop->position(), (Vec2{150, 120}));
  EXPECT_EQ(heard("sound/touch.mp3"), 1);
  EXPECT_EQ(releases, 0);

  mop->setLocked(true);
  // Locking twice must still show one lock picture, and one unlock must remove it.
  mop->setLocked(true);
  drag({150, 120}, {200, 200});
  EXPECT_EQ(count("ui/ui_stt.png"), 1);
  EXPECT_EQ(mop->position(), (Vec2{150, 120}));

  mop->setLocked(false);
  drag({150, 120}, {200, 200});
  EXPECT_EQ(count("ui/ui_stt.png"), 0);
  EXPECT_EQ(mop->position(), (Vec2{200, 200}));
  // One release comes from the locked drag and one from the free drag: a lock stops the movement,
  // not the event.
  EXPECT_EQ(releases, 2);
}

TEST_F(ItemListsTest, RegistryKeepsTheFirstMakerOfAType) {
  launch();
  constexpr auto kUnusedType = static_cast<ToolType>(kToolTypeBroom + 1);
  EXPECT_EQ(Tool::genToolWithType(kToolTypeNormal, 5), nullptr);
  const ToolRegister first(Mop::create, kUnusedType);
  const ToolRegister second([](int index) -> Tool* { return NormalTool::create(index); }, kUnusedType);
  const Tool* tool = Tool::genToolWithType(kUnusedType, 5);
  // The first maker builds a Mop, which calls itself a broom whatever type it was registered
  // under, so this answer shows that the second maker did not replace it.
  EXPECT_EQ(tool->getType(), kToolTypeBroom);
  EXPECT_EQ(tool->getIndex(), 5);
}

TEST_F(ItemListsTest, BarSpreadsItemsThatFitAndScrollsTheRest) {
  struct Case {
    int count;
    float itemWidth, firstX, secondX, contentWidth;
    bool scrolls;
  };
  // Three items of 60 leave 140 free, shared as four gaps of 35, so the centres are 65 and 160.
  // Four of 80 fit exactly, with no gap and no scrolling. Ten of 60 do not fit, so the gap is
  // fixed at 20 and the content is 10 * 60 + 11 * 20 = 820.
  for (const Case& each :
       {Case{3, 60, 65, 160, 320, false}, {4, 80, 40, 120, 320, false}, {10, 60, 50, 130, 820, true}}) {
    const ToolsBar* bar = makeBar(each.count, each.itemWidth);
    EXPECT_FLOAT_EQ(centreOf(bar->getTools()[0]).x, each.firstX);
    EXPECT_FLOAT_EQ(centreOf(bar->getTools()[1]).x, each.secondX);
    EXPECT_EQ(bar->getScrollView()->contentSize().width, each.contentWidth);
    EXPECT_EQ(bar->getScrollView()->isTouchEnabled(), each.scrolls);
  }
}

TEST_F(ItemListsTest, ScrollingTheBarCallsOffThePressAndADisabledBarTakesNothing) {
  ToolsBar* bar = makeBar(10);
  // Six points of travel make a scroll, while five still count as a press on item 1.
  drag({130, 40}, {124, 40});
  EXPECT_THAT(tapped, IsEmpty());
  drag({130, 40}, {125, 40});
  EXPECT_THAT(tapped, ElementsAre(1));

  bar->goToEnd(false);
  bar->setEnabled(false);
  tap({270, 40});
  drag({50, 40}, {250, 40});
  EXPECT_THAT(tapped, ElementsAre(1));
  // The far end is 320 - 820 = -500. A disabled bar ignores fingers, but goToBegin below still
  // moves it.
  EXPECT_EQ(bar->getScrollView()->offset().x, -500);

  bar->goToBegin(true);
  wait(0.6F);
  EXPECT_NEAR(bar->getScrollView()->offset().x, -250, 15);
}

TEST_F(ItemListsTest, BarHintsFromTheFirstItemInViewAndTakesAnItemBack) {
  ToolsBar* bar = makeBar(10);
  bar->goToEnd(false);
  bar->showHint(1, 0);
  wait(1.5F);
  // Item 6 starts at 20 + 6 * 80 = 500, exactly the scrolled distance, so it is the first one
  // wholly in view.
  EXPECT_NEAR(distance(waitFor("ui/ui_finger.png").at(0.13F, 1), centreOf(bar->getTools()[6])), 0, 0.1F);
  bar->hideHint();
  wait(6);
  EXPECT_FALSE(sees("ui/ui_finger.png"));

  Pomeli::MovableButton* item = bar->getTools()[7];
  const Vec2 home = item->position();
  item->setPosition({0, 200});
  bar->pushBackToolAnimated(item, true);
  wait(0.4F);
  EXPECT_EQ(item->position(), home);
}

TEST_F(ItemListsTest, GridStandsItemsOnShelvesAndBlocksTheScreenWhileShown) {
  Node* layer = plainLayer();
  int tapsBelow = 0;
  place(layer, Button::create({.size = windowSize(), .priority = -128, .onTap = [&] { ++tapsBelow; }}),
        {.at = kCentre});
  ItemsListPopLayer* grid = place(layer, ItemsListPopLayer::create());
  grid->show(true);

  grid->setAllButtons(makeItems(13));
  grid->reloadData();
  // Four items stand in a row, so item 12 is alone in the fourth, 32 points below the window's
  // foot.
  EXPECT_EQ(grid->getAllButtons()[12]->worldBox(), (Rect{10, -32, 60, 80}));
  // The drag goes 100 points although 32 are enough, so the grid must settle back to 0, and the
  // item under the finger must not be chosen.
  drag({40, 140}, {40, 240});
  wait(2);
  EXPECT_EQ(grid->getAllButtons()[12]->worldBox().y, 0);
  EXPECT_THAT(tapped, IsEmpty());

  grid->setAllButtons(makeItems(6));
  grid->reloadData();
  EXPECT_FALSE(grid->getScrollView()->isTouchEnabled());
  EXPECT_EQ(count(kShelf), 2);
  // Six and not nineteen: the new items replace the earlier thirteen.
  EXPECT_EQ(count(kItemPicture), 6);
  tap({120, 260});
  // This point holds no item, yet the button underneath must not get the tap while the grid is up.
  tap({160, 20});
  EXPECT_THAT(tapped, ElementsAre(5));
  EXPECT_EQ(tapsBelow, 0);

  tap("uiall/ui_bgx.png");
  tap({120, 260});
  EXPECT_THAT(tapped, ElementsAre(5));
  EXPECT_EQ(tapsBelow, 1);
}

}  // namespace
}  // namespace sweetshop
