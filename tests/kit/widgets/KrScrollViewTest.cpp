/*
 * Opens the popup grid with the fixture as its delegate and checks layout, touch handling and
 * closing. The view asks the fixture for counts, cell size and cells, and each cell reports its
 * index to picked when tapped. Tests set cells and perRow before openPicker(), or call
 * reloadData() after a later change.
 */
#include "kit/widgets/KrScrollView.h"

#include "support/WidgetTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KrScrollViewTest : public WidgetTest, protected KrScrollViewDelegate {
 protected:
  KrScrollView* openPicker() {
    cellPicture = square(kPureRed);
    KrScrollView::showPopupScrollViewWithDelegate(this);
    wait(0.5F);
    return node<KrScrollView>();
  }

  int numberOfCellInScrollView(KrScrollView* /*view*/) override { return cells; }
  int numberOfCellInARow(KrScrollView* /*view*/) override { return perRow; }
  Size sizeOfCellInScrollView(KrScrollView* /*view*/) override { return {100, 80}; }
  MenuItem* itemInScrollViewAtIndex(KrScrollView* /*view*/, int index) override {
    return MenuItem::create({.normal = cellPicture, .onTap = [this, index] { picked.push_back(index); }});
  }
  void clickCloseButtonScrollView() override { ++closings; }

  int cells = 7;
  int perRow = 3;
  std::string cellPicture;
  std::vector<int> picked;
  int closings = 0;
};

TEST_F(KrScrollViewTest, LocksBeginAtAFractionOfTheCellsRoundedDown) {
  cells = 9;
  // Half of 9 cells is 4.5, which is cut to 4.
  EXPECT_EQ(KrUtilities::getBeginAddLockIndex(this, nullptr, 0.5F), 4);
}

TEST_F(KrScrollViewTest, AGridThatFitsHangsFromTheTopAndStandsStill) {
  KrScrollView* view = openPicker();
  EXPECT_EQ(view->contentSize().height, 320);
  EXPECT_EQ(waitFor("ui_close1.png").centre(), (Vec2{160, 440}));
  const auto shown = findAll(cellPicture);
  ASSERT_EQ(shown.size(), 7U);
  // Cells are 100 by 80 with a 40 point picture in the middle. Index 2 is the third column, so x
  // is 200 + 30. Index 6 is two rows lower, so y drops by 160 from 360 to 200.
  EXPECT_EQ(shown[2].box, (Rect{230, 360, 40, 40}));
  EXPECT_EQ(shown[6].box, (Rect{30, 200, 40, 40}));

  down({10, 300});
  slide({10, 100});
  EXPECT_EQ(view->offset().y, 160);
  up();
  // Uses the box noted before the drag, so picking cell 4 also shows that the grid is back in
  // place.
  tap(shown[4]);
  EXPECT_THAT(picked, ElementsAre(4));

  cells = 2;
  view->reloadData();
  EXPECT_EQ(count(cellPicture), 2);
  EXPECT_EQ(count("ui_close1.png"), 1);
}

TEST_F(KrScrollViewTest, ADragPressesNoCellButAWobbleDoes) {
  cells = 30;
  openPicker();
  down({50, 300});
  // Four points of travel still count as a tap, on the first cell of the second row, which is
  // index 3. The six points used below already make a drag.
  move({50, 304});
  up();
  EXPECT_THAT(std::exchange(picked, {}), ElementsAre(3));

  wait(2);
  for (const bool cancelled : {false, true}) {
    // Looked up anew in each round, because the drag before may have shifted the grid.
    const Vec2 cell = findAll(cellPicture).at(6).centre();
    down(cell);
    move(cell + Vec2{0, 6});
    wait(0.2F);
    cancelled ? cancel() : up();
    EXPECT_THAT(picked, IsEmpty());
    tap(cell);
    EXPECT_EQ(std::exchange(picked, {}).size(), 1U);
  }
}

TEST_F(KrScrollViewTest, ClosesItselfAndNothingElseEvenWithNoColumns) {
  perRow = 0;
  openPicker();
  // Added after the popup and at a high depth, so it would be lost if closing removed whatever
  // came last or lay on top.
  const Ref<Node> later = place(stage().runningScene(), Node::create(), {.z = 99});
  tap("ui_close1.png");
  step();
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(heard("sound/sub_button.mp3"), 1);
  EXPECT_EQ(node<KrUI::KrPopLayer>(), nullptr);
  EXPECT_NE(later->parent(), nullptr);
}

}  // namespace
}  // namespace sweetshop
