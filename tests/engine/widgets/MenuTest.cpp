/*
 * Checks how a menu lays out its items and which one it calls when a finger lifts. The fixture
 * makes two items whose callbacks record their index, and the colours red, green and blue show
 * whether an item is normal, selected or disabled.
 */
#include "support/WidgetTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two items of 40 with a gap of 10 are 90 wide about x = 160, from 115 to 205, so their centres
// are 135 and 185.
constexpr Vec2 kFirst{135, 240};
constexpr Vec2 kSecond{185, 240};

class MenuTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    for (int index = 0; index < 2; ++index) {
      items.push_back(MenuItem::create({.normal = square(kPureRed),
                                        .selected = square(kPureGreen),
                                        .disabled = square(kPureBlue),
                                        .onTap = [this, index] { tapped.push_back(index); }}));
    }
    menu = Menu::create(items);
    layer->addChild(menu);
    menu->alignInRow(10);
  }

  Menu* menu = nullptr;
  std::vector<MenuItem*> items;
  std::vector<int> tapped;
};

TEST_F(MenuTest, AlignsAboutItsPositionAndPassesOnItsOpacity) {
  EXPECT_EQ(boxOf(kPureRed), Rect::around({160, 240}, {90, 40}));
  // A negative gap overlaps the items: centres are 40 - 10 = 30 apart, so 15 either side of the
  // menu's position.
  menu->alignInColumn(-10);
  EXPECT_EQ(items[0]->position(), (Vec2{0, 15}));
  EXPECT_EQ(items[1]->position(), (Vec2{0, -15}));
  menu->setOpacity(128);
  EXPECT_THAT(pixel({160, 270}), isColor({128, 0, 0}));
}

TEST_F(MenuTest, CallsTheItemThatTheFirstFingerEndsOn) {
  down(kFirst);
  down(kSecond, 1);
  up(1);
  EXPECT_EQ(boxOf(kPureGreen).centre(), kFirst);
  move(kSecond);
  EXPECT_EQ(boxOf(kPureGreen).centre(), kSecond);
  up();
  // This finger ends on neither item and the next is cancelled, so only the first one's end on
  // item 1 counts.
  drag(kFirst, {10, 10});
  down(kFirst);
  cancel();
  EXPECT_THAT(tapped, ElementsAre(1));
  EXPECT_TRUE(boxOf(kPureGreen).isEmpty());
}

TEST_F(MenuTest, UnselectsBeforeCallingSoThatAnItemCanStaySelected) {
  items[0]->onTap([this] { items[0]->setSelected(true); });
  tap(kFirst);
  EXPECT_THAT(pixel(kFirst), isColor(kPureGreen));
}

TEST_F(MenuTest, CallsNoItemThatWasDisabledHiddenOrRemovedUnderTheFinger) {
  down(kFirst);
  items[0]->setEnabled(false);
  up();
  EXPECT_THAT(pixel(kFirst), isColor(kPureBlue));
  tap(kFirst);

  down(kSecond);
  menu->setVisible(false);
  up();
  tap(kSecond);

  menu->setVisible(true);
  down(kSecond);
  items[1]->removeFromParent();
  // Lets a frame pass without the item while the finger is still down; the test no longer uses its
  // pointer.
  step();
  up();
  EXPECT_THAT(tapped, IsEmpty());
}

}  // namespace
}  // namespace sweetshop
