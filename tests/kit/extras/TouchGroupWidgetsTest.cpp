/*
 * Checks two widgets that share touches with what surrounds them: a scrolling list whose cells are
 * buttons, and a button that can be dragged. The list asks its source for counts, sizes and cells
 * whenever it loads. The button follows the finger and passes each touch phase to its listener.
 */
#include "kit/extras/LQTouchableButton.h"
#include "kit/extras/ListScrollView.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using enum TouchPhase;
using TouchGroupWidgetsTest = GameTest;

// The smallest source that covers the odd cases: five cells leave the last row half full, index 2
// has no node, and perRow can be set to 0.
struct FiveCells : lq::ListScrollViewInterface {
  int cellCount(lq::ListScrollView* /*list*/) override { return 5; }
  int cellsPerRow(lq::ListScrollView* /*list*/) override { return perRow; }
  Size marginSize(lq::ListScrollView* /*list*/) override { return {10, 20}; }
  Size cellSize(lq::ListScrollView* /*list*/) override { return {100, 50}; }
  Node* cellAtIndex(lq::ListScrollView* list, int index) override {
    return index == 2 ? nullptr : place(list, ButtonWidget::create({.size = Size{40, 40}}));
  }

  int perRow = 2;
};

TEST_F(TouchGroupWidgetsTest, AShortListIsLaidOutFromTheTopAndRowsOfNoCellsLeaveItEmpty) {
  Node* layer = plainLayer();
  FiveCells source;
  layer->addChild(lq::ListScrollView::showListScrollView(&source, {200, 300}));
  std::vector<Vec2> places;
  for (const Seen& cell : findAll(ofClass("ButtonWidget"))) places.push_back(cell.centre());
  // Places are 100 apart across and 50 down, the cell size. Index 2 would stand at (50, 220); its
  // gap stays open and index 3 does not move into it.
  EXPECT_THAT(places, ElementsAre(Vec2{50, 270}, Vec2{150, 270}, Vec2{150, 220}, Vec2{50, 170}));

  // The reload must cope with zero cells per row and also remove the cells already shown.
  source.perRow = 0;
  node<lq::ListScrollView>()->reloadData();
  EXPECT_EQ(count(ofClass("ButtonWidget")), 0);
}

TEST_F(TouchGroupWidgetsTest, ADragThatStartsOnACellScrollsAndDoesNotTap) {
  open("ListScrollView");
  Node* content = node<lq::ListScrollView>()->container();
  auto& cell = dynamic_cast<ButtonWidget&>(*content->children().at(12));
  int taps = 0;
  cell.onTap([&] { ++taps; });
  const Vec2 start = cell.worldBox().centre();
  tap(start);
  EXPECT_EQ(taps, 1);

  // The cell travels with the finger, so the finger is lifted over the same cell. The count
  // staying at 1 shows that the drag itself called the tap off.
  down(start);
  slide(start + Vec2{0, 100});
  EXPECT_NEAR(cell.worldBox().centre().y, start.y + 100, 0.01F);
  up();
  EXPECT_EQ(taps, 1);
}

TEST_F(TouchGroupWidgetsTest, TheFrontButtonFollowsOneFingerAndReportsEachPhase) {
  open("LQTouchableButton");
  auto* behind = node<lq::LQTouchableButton>();
  // Both buttons lie at the same centre, so each touch could reach either one. The one behind must
  // stay put while the front one is enabled.
  auto* button = place(behind->parent(), lq::LQTouchableButton::create("ui_fh_btn.png"), {.at = kCentre});
  std::vector<TouchPhase> phases;
  button->addTouchEventListener([&](lq::LQTouchableButton* /*button*/, TouchPhase phase) { phases.push_back(phase); });

  // The finger lands 5 right of and 5 above the centre and moves by (10, -5), so the button goes
  // from (160, 240) to (170, 235) and does not jump to the finger. The second finger moves nothing
  // and reports nothing.
  down({165, 245});
  down({160, 240}, 1);
  move({175, 240});
  up(1);
  up();
  EXPECT_EQ(button->position(), (Vec2{170, 235}));
  EXPECT_EQ(behind->position(), (Vec2{160, 240}));
  down(button->position());
  // A cancelled touch reports kEnded first and kCancelled after it.
  cancel();
  EXPECT_THAT(phases, ElementsAre(kBegan, kMoved, kEnded, kBegan, kEnded, kCancelled));

  // Once disabled, the front button lets the drag through to the one behind.
  button->setTouchEnabled(false);
  drag({165, 240}, {165, 300});
  EXPECT_EQ(button->position(), (Vec2{170, 235}));
  EXPECT_NEAR(behind->y(), 300, 0.01F);
}

}  // namespace
}  // namespace sweetshop
