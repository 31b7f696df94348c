/*
 * Drives a button and a slider with simulated fingers and checks both what they report and what is
 * drawn. The button fixture writes the name of each control event to a log, so a test compares
 * whole sequences, and it gives each state a colour of its own, so one pixel tells which picture
 * shows. A test that checks the log in stages empties it in between.
 */
#include "support/WidgetTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The pictures are 40 wide, so the button reaches from 80 to 120 both ways: kOn is its centre and
// kOff is well outside.
constexpr Vec2 kOn{100, 100};
constexpr Vec2 kOff{200, 200};

class ButtonTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    holder = place(layer, Node::create());
    button =
        place(holder, Button::create({.normal = square(kPureRed), .pressed = square(kPureGreen)}), {.points = kOn});
    // Spelling out the first pair lets the list's type be deduced; the bare braces after it take
    // the same type.
    for (const auto& [event, name] : {std::pair{ControlEvent::kDown, "down"},
                                      {ControlEvent::kDragInside, "drag inside"},
                                      {ControlEvent::kDragOutside, "drag outside"},
                                      {ControlEvent::kUpInside, "up inside"},
                                      {ControlEvent::kUpOutside, "up outside"},
                                      {ControlEvent::kCancel, "cancel"}}) {
      button->on(event, [this, name = name] { log.emplace_back(name); });
    }
  }

  Node* holder = nullptr;
  Button* button = nullptr;
  std::vector<std::string> log;
};

TEST_F(ButtonTest, ReportsAFingersWayAndLooksPressedOnlyUnderIt) {
  // This joins the handler that SetUp bound and runs after it, hence the last place in the log.
  button->onTap([this] { log.emplace_back("bound later"); });
  down(kOn);
  EXPECT_THAT(pixel(kOn), isColor(kPureGreen));
  move(kOff);
  EXPECT_THAT(pixel(kOn), isColor(kPureRed));
  move(kOn);
  up();
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("down", "drag outside", "drag inside", "up inside", "bound later"));

  down(kOn);
  up(kOff);
  down(kOn);
  cancel();
  EXPECT_THAT(log, ElementsAre("down", "up outside", "down", "cancel"));
  EXPECT_THAT(pixel(kOn), isColor(kPureRed));
}

TEST_F(ButtonTest, ClaimsNothingWhileOutOfReach) {
  const std::map<std::string, std::function<void(bool)>> obstacles{
      {"hidden", [this](bool on) { button->setVisible(!on); }},
      {"hidden ancestor", [this](bool on) { holder->setVisible(!on); }},
      {"disabled", [this](bool on) { button->setEnabled(!on); }},
      {"touch off", [this](bool on) { button->setTouchEnabled(!on); }},
      {"scale 0", [this](bool on) { button->setScale(on ? 0 : 1); }},
  };
  int behind = 0;
  // Shares the button's place and gets a tap only when the button leaves it alone, so five
  // obstacles give a count of 5.
  place(layer, Button::create({.size = Size{40, 40}, .priority = 2, .onTap = [&] { ++behind; }}), {.points = kOn});
  for (const auto& [name, set] : obstacles) {
    set(true);
    tap(kOn);
    EXPECT_THAT(log, IsEmpty()) << name;
    set(false);
  }
  EXPECT_EQ(behind, 5);

  // Opacity is no obstacle: an unseen button still claims the tap, and the one behind stays at 5.
  button->setOpacity(0);
  tap(kOn);
  EXPECT_THAT(log, ElementsAre("down", "up inside"));
  EXPECT_EQ(behind, 5);
}

TEST_F(ButtonTest, FollowsOneFingerAndRecoversFromLosingIt) {
  down(kOn, 0);
  down(kOn, 1);
  up(1);
  EXPECT_TRUE(button->isPressed());

  // Switching touch off drops the press without an event, so lifting finger 0 later adds nothing
  // to "down".
  button->setTouchEnabled(false);
  EXPECT_FALSE(button->isPressed());
  button->setTouchEnabled(true);
  up(0);
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("down"));

  down(kOn);
  // Disabling, unlike switching touch off, keeps the finger followed, but its end counts as
  // outside although it lifts on the button.
  button->setEnabled(false);
  up();
  EXPECT_THAT(log, ElementsAre("down", "up outside"));
}

TEST_F(ButtonTest, SurvivesWhatItsOwnCallbacksDoToIt) {
  button->on(ControlEvent::kDown, [this] { layer->addChild(button); });
  // The closure uses its captured pointer after both calls, so it has to stay alive until it
  // returns. The second tap then finds no button.
  button->onTap([this] {
    button->unbind(ControlEvent::kUp);
    button->removeFromParent();
    log.emplace_back("removed");
  });
  tap(kOn);
  tap(kOn);
  EXPECT_THAT(log, ElementsAre("down", "up inside", "removed"));
}

TEST_F(ButtonTest, ZoomsWithoutTouchingItsScale) {
  // The action brings the scale to 2, so 40 becomes 80, and the press enlarges that by a tenth to
  // 88. The zoom must stay apart from the scale, or it would disturb the running action.
  button->run(scaleTo(0.5F, 2));
  down(kOn);
  wait(1);
  EXPECT_EQ(boxOf(kPureGreen), Rect::around(kOn, {88, 88}));
  up();
  EXPECT_EQ(boxOf(kPureRed), Rect::around(kOn, {80, 80}));
}

TEST_F(ButtonTest, StretchesItsBackgroundsUnderItsOtherChildren) {
  // The point (30, 10) is the middle of a 60 by 20 button, so the white child lies at kOn. It must
  // stay on top of backgrounds set after it.
  place(button, stripes({10, 10}, {kWhite}), {.points = {30, 10}});
  button->setSize({60, 20});
  button->setBackground(ControlState::kSelected, square(kPureBlue));
  button->setSelected(true);
  EXPECT_EQ(boxOf(kPureBlue), Rect::around(kOn, {60, 20}));
  EXPECT_THAT(pixel(kOn), isColor(kWhite));

  // With no disabled picture the normal one shows, even while selected. Half opacity dims the red
  // to 128 but leaves the white child as it is.
  button->setEnabled(false);
  button->setOpacity(128);
  EXPECT_THAT(pixel(kOn + Vec2{20, 0}), isColor({128, 0, 0}));
  EXPECT_THAT(pixel(kOn), isColor(kWhite));
}

using SliderTest = WidgetTest;

TEST_F(SliderTest, FollowsTheFingerWithinItsEnds) {
  Slider* slider = place(layer, Slider::create({100, 10}, square(kPureRed)), {.points = {150, 100}});
  std::vector<float> values;
  slider->on(ControlEvent::kValueChanged, [&] { values.push_back(slider->value()); });
  // The handler is already bound, yet no 1 appears in the values: a value set by code is not
  // reported.
  slider->setValue(1);

  // The track runs from x = 100 to 200, so at value 1 the thumb covers 180 to 220. The move to x =
  // 125 then gives (125 - 100) / 100 = 0.25, whatever its height; 20 and 10 both clamp to 0, which
  // is reported once.
  down({215, 115});  // On the part of the thumb that overhangs the track.
  move({125, 300});
  EXPECT_EQ(boxOf(kPureRed).centre(), (Vec2{125, 100}));
  move({20, 100});
  move({10, 100});
  up();
  EXPECT_THAT(values, ElementsAre(0.25F, 0));
}

}  // namespace
}  // namespace sweetshop
