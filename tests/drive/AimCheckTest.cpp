#include "drive/Aim.h"
#include "engine/widgets/ButtonWidget.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using AimCheckTest = GameTest;

std::vector<std::string> strays(drive::Harness& harness) {
  std::vector<std::string> found;
  for (const drive::Stray& stray : drive::checkAim(harness, "now").strays)
    found.push_back(stray.aimed + " / " + stray.answered);
  std::ranges::sort(found);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// A button that takes every touch in its box, whatever is seen there: the rule of the touch dispatcher, by which a
// control gives way to another seen on top, does not reach it.
class Thief : public Button {
 public:
  static Thief* create(ButtonSpec spec) { return make<Thief>(std::move(spec)); }
  using Button::Button;
  const Node* touchTargetAt(Vec2 /*world*/) const override { return nullptr; }
};

// Of two buttons of equal priority, the one added last is served first, wherever it is drawn.
TEST_F(AimCheckTest, FindsAButtonThatTakesTheTapsOnOneDrawnAboveIt) {
  Node* layer = plainLayer();
  const auto button = [layer](const char* picture, float x, int z) {
    return place(layer, Thief::create({.normal = picture}), {.points = {x, 200}, .z = z});
  };
  button("ui/ui_next_1.png", 100, 1);
  button("ui/ui_front_1.png", 160, 0);
  EXPECT_THAT(strays(harness), testing::IsEmpty());

  button("ui/ui_skip_1.png", 250, 1);
  button("ui/jia1.png", 265, 0);
  EXPECT_THAT(strays(harness), testing::ElementsAre("Thief ui/ui_skip_1.png / Thief ui/jia1.png"));
}

// Where two touch areas overlap on a plain background, the button drawn nearer the touch takes it. The plus is drawn
// from 9 points left of its middle to 16.5 right of it, in a picture 40 points wide: a neighbour 36 points to its right
// overlaps its area by 4 points, where the plus is drawn nearer.
TEST_F(AimCheckTest, FindsAButtonThatTakesTheTapsWhereItsAreaOverlapsOneDrawnNearer) {
  Node* layer = plainLayer();
  place(layer, Button::create({.normal = "ui/jia1.png"}), {.points = {100, 200}});
  Button* neighbour = place(layer, Button::create({.normal = "ui/jia1.png"}), {.points = {136, 200}});
  EXPECT_THAT(strays(harness), testing::IsEmpty());

  neighbour->removeFromParent();
  place(layer, Thief::create({.normal = "ui/jia1.png"}), {.points = {136, 200}});
  EXPECT_THAT(strays(harness), testing::ElementsAre("Button ui/jia1.png / Thief ui/jia1.png"));
}

// A clear button laid in a picture is aimed at where the picture draws inside it.
TEST_F(AimCheckTest, FindsAClearButtonInAPictureThatAnotherTakesTheTapsOf) {
  Node* layer = plainLayer();
  Sprite* board = place(layer, "ui/ui_kuang.png", {.at = kCentre});
  place(board, Button::create({.normal = "invisable.png", .size = board->size()}), {.at = kCentre});
  EXPECT_THAT(strays(harness), testing::IsEmpty());

  const Size half{board->width() / 2, board->height()};
  place(layer, Thief::create({.normal = "invisable.png", .size = half}), {.at = {0.3F, 0.5F}, .z = 1});
  EXPECT_THAT(strays(harness), testing::ElementsAre("Button invisable.png / Thief invisable.png"));
}

TEST_F(AimCheckTest, FindsWhatOfTheScreenStandsAboveAPopUpsShade) {
  Node* layer = plainLayer();
  ColorLayer* shade = place(layer, ColorLayer::create(kBlack, 128), {.z = 10});
  place(shade, "ui/ui_next_1.png", {.at = kCentre});
  EXPECT_THAT(strays(harness), testing::IsEmpty());
  // A tint of the screen's own over it is no pop-up standing above it.
  ColorLayer* tint = place(layer, ColorLayer::create(kBlack, 128), {.z = 11});
  EXPECT_THAT(strays(harness), testing::ElementsAre("the shade of ColorLayer ui/ui_next_1.png / ColorLayer"));
  tint->removeFromParent();
  // A second pop-up, opened over the first, stands above its shade.
  ColorLayer* over = place(layer, ColorLayer::create(kBlack, 128), {.z = 12});
  place(over, "ui/ui_skip_1.png", {.at = {0.5F, 0.7F}});
  EXPECT_THAT(strays(harness), testing::IsEmpty());

  place(layer, "ui/ui_front_1.png", {.at = {0.2F, 0.2F}, .z = 13});
  EXPECT_THAT(strays(harness),
              testing::ElementsAre("the shade of ColorLayer ui/ui_skip_1.png / Sprite ui/ui_front_1.png"));
}

std::vector<std::string> aimedAt(drive::Harness& harness) {
  std::vector<std::string> found;
  for (const drive::Aimed& each : drive::checkAim(harness, "now").aimed) found.push_back(each.control);
  std::ranges::sort(found);
  return found;
}

// Takes every touch on itself and on what holds it.
template <class Base>
class Grabbing : public Base {
 public:
  explicit Grabbing(int priority) {
    Node::setTouchMode(TouchMode::kSwallow);
    Node::setTouchPriority(priority);
    Node::setTouchEnabled(true);
  }
  bool onTouchBegan(const Touch& touch) override {
    return Base::covers(touch.location) || Base::parent()->covers(touch.location);
  }
};
using Grabber = Grabbing<Sprite>;

// Takes touches for nothing but what is in it.
class Panel : public Sprite {
 public:
  Panel() { Node::setTouchEnabled(true); }
  bool onTouchBegan(const Touch& /*touch*/) override { return false; }
};
using Catcher = Grabbing<Layer>;

// A button that takes a touch only on a round in the middle of its picture.
class Shrunk : public Button {
 public:
  using Button::Button;
  bool onTouchBegan(const Touch& touch) override {
    const Vec2 off = toLocal(touch.location) - size().centre();
    return std::abs(off.x) < 0.1F * width() && std::abs(off.y) < 0.1F * height() && Button::onTouchBegan(touch);
  }
};

// A control's clear margin reaches it as well as what it draws, so a touch shrunk to a round inside its picture fails.
TEST_F(AimCheckTest, FindsAControlThatTakesNoTouchOnItsClearMargin) {
  Node* layer = plainLayer();
  place(layer, Button::create({.normal = "ui/ui_next_1.png"}), {.at = {0.3F, 0.5F}});
  EXPECT_THAT(strays(harness), testing::IsEmpty());
  place(layer, make<Shrunk>(ButtonSpec{.normal = "ui/ui_skip_1.png"}), {.at = {0.7F, 0.5F}});
  EXPECT_THAT(strays(harness), testing::ElementsAre("Shrunk ui/ui_skip_1.png / nothing"));
}

// The items of a menu as large as the window are aimed at, as are the widgets of such a touch group.
TEST_F(AimCheckTest, FindsWhatTakesTheTapsOfAnItemOrAWidgetOfAGroupThatCoversTheWindow) {
  Node* layer = plainLayer();
  MenuItem* item = MenuItem::create({.normal = "ui/ui_next_1.png"});
  place(layer, Menu::create({item}));
  item->setPosition({80, 300});
  TouchGroup* group = place(layer, TouchGroup::create());
  place(group, ButtonWidget::create({.normal = "ui/ui_skip_1.png"}), {.points = {240, 300}});
  EXPECT_THAT(aimedAt(harness), testing::ElementsAre("ButtonWidget ui/ui_skip_1.png", "MenuItem ui/ui_next_1.png"));
  EXPECT_THAT(strays(harness), testing::IsEmpty());

  // Laid under them, drawn below, but served first.
  place(layer, Thief::create({.normal = "ui/jia1.png", .priority = -200}), {.points = {80, 300}, .z = -1});
  place(layer, Thief::create({.normal = "ui/ui_front_1.png", .priority = -200}), {.points = {240, 300}, .z = -1});
  EXPECT_THAT(strays(harness), testing::ElementsAre("ButtonWidget ui/ui_skip_1.png / Thief ui/ui_front_1.png",
                                                    "MenuItem ui/ui_next_1.png / Thief ui/jia1.png"));
}

// A control that holds another is aimed at too, where it is seen itself. A panel that takes no touch itself may
// let what it holds take those that their touch areas reach.
TEST_F(AimCheckTest, FindsAControlInsideAnotherThatTakesItsHoldersTaps) {
  Node* layer = plainLayer();
  Sprite* panel = place(layer, make<Panel>(), {.at = {0.5F, 0.3F}});
  panel->setPicture("ui/ui_kuang.png");
  place(panel, Button::create({.normal = "ui/ui_next_1.png", .size = Size{60, 60}}), {.at = kCentre});
  EXPECT_THAT(strays(harness), testing::IsEmpty());

  Button* food = place(layer, Button::create({.normal = "ui/ui_front_1.png"}), {.at = {0.5F, 0.7F}});
  place(food, make<Grabber>(-200), {.at = kCentre})->setPicture("ui/jia1.png");
  EXPECT_THAT(strays(harness), testing::ElementsAre("Button ui/ui_front_1.png / Grabbing<Sprite> ui/jia1.png"));
}

// A layer over the whole window that takes every tap is let pass only while something of it is seen: a pop-up's
// shade, say, or a hint.
TEST_F(AimCheckTest, FindsAnUnseenLayerOverTheWindowThatTakesEveryTap) {
  Node* layer = plainLayer();
  place(layer, Button::create({.normal = "ui/ui_next_1.png"}), {.at = kCentre});
  Catcher* catcher = place(layer, make<Catcher>(-300), {.z = 5});
  EXPECT_THAT(strays(harness), testing::ElementsAre("Button ui/ui_next_1.png / Grabbing<Layer>"));
  // One that draws nothing belongs to what is put above it, as a hint's dismissal to its hint.
  Sprite* hint = place(layer, "ui/ui_kuang.png", {.at = {0.5F, 0.2F}, .z = 6});
  EXPECT_THAT(strays(harness), testing::IsEmpty());
  hint->removeFromParent();

  place(catcher, ColorLayer::create(kBlack, 128));
  EXPECT_THAT(strays(harness), testing::IsEmpty());
}

// A shade that holds nothing, put on the scene itself, is its own pop-up: the scene is not.
TEST_F(AimCheckTest, FindsWhatStandsAboveAShadePutOnTheScene) {
  Node* scene = plainLayer()->parent();
  place(scene, ColorLayer::create(kBlack, 128), {.z = 10});
  EXPECT_THAT(strays(harness), testing::IsEmpty());
  place(scene, "ui/ui_front_1.png", {.at = kCentre, .z = 11});
  EXPECT_THAT(strays(harness), testing::ElementsAre("the shade of ColorLayer / Sprite ui/ui_front_1.png"));
}

}  // namespace
}  // namespace sweetshop
