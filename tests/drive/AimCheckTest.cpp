#include "drive/Aim.h"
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

}  // namespace
}  // namespace sweetshop
