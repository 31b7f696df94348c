/*
 * Drives scroll views and a table with fingers and checks their offset, the visible content and
 * which touches reach it. Offsets run from -800, where the top of the content shows, to 0, where
 * its bottom does; several tests push past these ends to see whether the view returns.
 */
#include "support/WidgetTest.h"

namespace sweetshop {
namespace {

// A view of 100 by 200 at (100, 100), on the top of red content that is 1000 high.
class ScrollViewTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Node* content = ColorLayer::create(kPureRed, kOpaque, {150, 1000});
    view = place(layer, ScrollView::create({100, 200}, ScrollDirection::kVertical, content), {.points = {100, 100}});
    view->setOffset(view->topOffset());
  }

  ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, ClipsSightAndTouchAlsoWhenScaled) {
  int taps = 0;
  place(view, Button::create({.size = Size{100, 1000}, .onTap = [&] { ++taps; }}), {.anchor = kBottomLeft});
  // Scaling is about the centre (150, 200), so the lower edge rises to 150 and a tap at 140
  // misses. Unclipped, the content reaches from 150 - 400 = -250 up to 250, and the same tap hits.
  view->setScale(0.5F);
  EXPECT_EQ(boxOf(kPureRed), (Rect{125, 150, 50, 100}));
  tap({150, 140});
  EXPECT_EQ(taps, 0);
  tap({150, 160});
  EXPECT_EQ(taps, 1);

  view->setClipping(false);
  EXPECT_EQ(boxOf(kPureRed), (Rect{125, 0, 75, 250}));
  tap({150, 140});
  EXPECT_EQ(taps, 2);
}

TEST_F(ScrollViewTest, FollowsADragThatStartsOnAButtonAndStaysWhereTheFingerRested) {
  place(view, Button::create({.size = Size{100, 1000}}), {.anchor = kBottomLeft});
  down({150, 120});
  // The second finger is ignored; only the first one's 100 upwards counts, taking -800 to -700.
  // The sideways part is dropped, and the rest before lifting leaves no speed to coast on.
  down({150, 200}, 1);
  move({150, 290}, 1);
  slide({190, 220});
  wait(0.2F);
  up();
  wait(1);
  EXPECT_EQ(view->offset().x, 0);
  EXPECT_NEAR(view->offset().y, -700, 0.01);
}

TEST_F(ScrollViewTest, CoastsAfterAFlingAndSpringsBackFromBeyondItsEnds) {
  // The drag alone gives -700, so an offset above -600 must come from coasting.
  drag({150, 120}, {150, 220}, 0.2F);
  wait(3);
  EXPECT_GT(view->offset().y, -600);
  EXPECT_LT(view->offset().y, -400);

  drag({150, 120}, {150, 460}, 0.1F);
  wait(3);
  EXPECT_EQ(view->offset().y, 0);

  view->setOffset(view->topOffset());
  down({150, 280});
  slide({150, 180});
  EXPECT_LT(view->offset().y, -820);
  // Losing touch during the drag has to let go of the content, as no finger lifts here to start
  // the spring.
  view->setTouchEnabled(false);
  wait(2);
  EXPECT_EQ(view->offset().y, -800);
}

TEST_F(ScrollViewTest, ReportsAnAnimatedScrollThatNeitherATapNorTheEndsHoldBack) {
  int reports = 0;
  view->onScroll([&] { ++reports; });
  // The target 50 lies beyond the end at 0 and is still reached. One second brings 60 reports, and
  // the time after it none.
  view->scrollTo({0, 50}, 1);
  tap({150, 150});
  wait(2);
  EXPECT_EQ(view->offset().y, 50);
  EXPECT_EQ(reports, 60);
}

using TableViewTest = WidgetTest;

TEST_F(TableViewTest, KeepsAShortTableAtTheTopAndRebuildsItsRows) {
  std::vector<std::string> pictures{square(kPureRed), square(kPureGreen)};
  // Reads the pictures through a reference, so a changed entry shows once reload fills the rows
  // again.
  const auto fill = [&](Node* row, int index) { place(row, pictures[index], {.at = kCentre}); };
  auto* table = place(layer, TableView::create({100, 400}, {.count = 2, .height = 50, .fill = fill}));
  // Rows of 100 in a view of 400 spring back to the top, the first centred at 400 - 25 = 375.
  drag({50, 380}, {50, 100});
  wait(2);
  EXPECT_EQ(boxOf(kPureRed).centre(), (Vec2{50, 375}));

  pictures[0] = square(kPureBlue);
  table->reload();
  EXPECT_EQ(boxOf(kPureBlue).centre(), (Vec2{50, 375}));
  EXPECT_EQ(boxOf(kPureGreen).centre(), (Vec2{50, 325}));
  EXPECT_EQ(table->container()->children().size(), 2U);
}

}  // namespace
}  // namespace sweetshop
