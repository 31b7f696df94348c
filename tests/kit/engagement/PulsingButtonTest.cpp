#include "kit/engagement/PulsingButton.h"

#include "engine/input/TouchDispatcher.h"

#include "kit/engagement/DailyTaskButton.h"
#include "kit/engagement/MoreGamesButton.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

constexpr auto kGamepad = "store/ui_game_1.png";

using PulsingButtonTest = GameTest;

// Whatever takes taps and shows through its picture's clear parts and its faint shadow takes its own; where nothing
// else is seen, a tap anywhere in its picture reaches it, at rest and at the top of the beat.
TEST_F(PulsingButtonTest, ItTakesTheTapsOnItsPictureButWhatShowsThroughItTakesItsOwn) {
  Node* layer = plainLayer();
  for (const auto& [button, picture] : {std::pair<PulsingButton*, const char*>{DailyTaskButton::create(), kGamepad},
                                        {MoreGamesButton::create(), "ui_moregames.png"}}) {
    // Drawn under it, and served after it.
    Button* under = place(layer, Button::create({.normal = "uiall/uiall_bj_3.jpg", .size = Size{100, 100}}),
                          {.at = kCentre, .z = -1});
    place(layer, button, {.at = kCentre})->setVisible(true);
    const Image image = Image::load(picture).value();
    const int perPoint = image.width() / static_cast<int>(button->width());
    // Where it lets more than 70 % of what lies under it show, the eye sees that.
    const auto showsThrough = [&](int column, int row) { return image.at(column, row).a < 77; };
    // A pixel this close to a drawn one may lie on the button's round edge.
    const int edge = perPoint;
    const auto showsThroughAround = [&](int column, int row) {
      for (int y = std::max(0, row - edge); y <= std::min(image.height() - 1, row + edge); ++y) {
        for (int x = std::max(0, column - edge); x <= std::min(image.width() - 1, column + edge); ++x) {
          if (!showsThrough(x, y)) return false;
        }
      }
      return true;
    };
    const auto takerAt = [](Vec2 point) -> const Node* {
      const std::vector<Ref<Node>> claimants = touchDispatcher().probe(point, [] { return true; });
      return claimants.empty() ? nullptr : claimants.back().get();
    };
    for (const bool covered : {true, false}) {
      under->setVisible(covered);
      for (const float scale : {1.0F, PulsingButton::kSwell}) {
        button->setScale(scale);
        int astray = 0;
        for (int row = 0; row < image.height(); row += 2) {
          for (int column = 0; column < image.width(); column += 2) {
            const Vec2 local{(static_cast<float>(column) + 0.5F) / static_cast<float>(perPoint),
                             (static_cast<float>(image.height() - row) - 0.5F) / static_cast<float>(perPoint)};
            const Node* taker = takerAt(button->toWorld(local));
            const bool own = image.at(column, row).a == 255;
            const bool through = covered && showsThroughAround(column, row);
            astray += (own && taker != button) || (through && taker != under) || (!covered && taker != button);
          }
        }
        EXPECT_EQ(astray, 0) << picture << " at " << scale << (covered ? " over a button" : " alone");
      }
    }
    button->setScale(1);
    button->removeFromParent();
    under->removeFromParent();
  }
}

// A child's press on the edge of the grown button, lifted as the beat shrinks it.
TEST_F(PulsingButtonTest, AFingerThatBeganOnItTapsItThoughTheBeatShrinksItFromUnderTheFinger) {
  Node* layer = plainLayer();
  DailyTaskButton* button = place(layer, DailyTaskButton::create(), {.at = kCentre});
  int taps = 0;
  button->onTap([&taps] { ++taps; });
  const Vec2 middle = button->toWorld(button->size().at(button->anchor()));
  const auto farthestHit = [&] {
    float x = middle.x;
    while (button->isHitAt({x + 0.25F, middle.y})) x += 0.25F;
    return Vec2{x, middle.y};
  };
  button->setScale(PulsingButton::kSwell);
  const Vec2 edge = farthestHit();
  const Vec2 beyond = edge + Vec2{3, 0};
  button->setScale(1);
  ASSERT_FALSE(button->isHitAt(edge));
  for (const auto& [release, tapped] : {std::pair{edge, 1}, {beyond, 0}}) {
    button->setScale(PulsingButton::kSwell);
    down(edge);
    button->setScale(1);
    move(release);
    up(release);
    EXPECT_EQ(taps, tapped) << "released at " << release.x;
    taps = 0;
  }
}

class BeatInEveryWindow : public PulsingButtonTest,
                          public testing::WithParamInterface<std::tuple<std::string, PixelSize>> {};

// The title bar places it, and the cleaning game moves it, against the window's right edge.
TEST_P(BeatInEveryWindow, TheGamesButtonDrawsNothingOutsideTheWindowAtTheTopOfItsBeat) {
  const auto& [name, size] = GetParam();
  launch({.size = size});
  open(name);
  wait(2);
  const Rect drawn = inkedBox(waitUntilGrown(kGamepad, PulsingButton::kSwell - 0.02F));
  const Size window = windowSize();
  constexpr float kRounding = 0.01F;
  EXPECT_GE(drawn.x, -kRounding);
  EXPECT_GE(drawn.y, -kRounding);
  EXPECT_LE(drawn.right(), window.width + kRounding);
  EXPECT_LE(drawn.top(), window.height + kRounding);
  EXPECT_GT(drawn.right(), window.width - 1) << "moved further than it needs";
}

INSTANTIATE_TEST_SUITE_P(Shapes, BeatInEveryWindow,
                         testing::Combine(testing::Values(std::string("HallScene"), std::string("CleanDirtyScene")),
                                          testing::ValuesIn(kWindowShapes)),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_" + testing::PrintToString(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace sweetshop
