/*
 * Holds the table of figures and turns one into element positions. A caller picks a number with
 * choosePattern(), gets the places from layOutPattern() and then asks chooseGap() how much sky to
 * leave above. Both choices go by height, so the figures change and the gaps widen as the climb
 * goes on.
 */
#include "minigames/jump/Patterns.h"

#include <array>

#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop::jump {
namespace {

struct Pattern {
  std::string_view rows;  // Lowest first, a space between them. An o is an element.
  Vec2 gap;               // Between columns, and between rows.
  int startRange = 0;     // How far from its edge of the window it may start.
  float slant = 0;        // Each row's shift, in element widths. A pattern that leans left starts on the right.
};

// The order matters, because choosePattern() picks by index: 0 to 5 belong to the lowest zone, 6
// to 11 to the middle one and 12 to 20 to the highest. A new pattern put in the middle would shift
// the ones after it into other zones, and kPatternCount has to follow.
constexpr std::array<Pattern, kPatternCount> kPatterns{{
    {.rows = "oooooooo .ooooooo ..oooooo ...ooooo ....oooo .....ooo ......oo .......o o....... oo...... ooo..... "
             "oooo.... ooooo... oooooo..",
     .gap = {5, 5},
     .startRange = 45},
    {.rows = "oooo oooo oooo oooo oooo oooo oooo oooo oooo oooo oooo oooo oooo oooo oooo oooo oooo oooo oooo oooo",
     .gap = {10, 12.5F},
     .startRange = 170},
    {.rows = "oooooooooo .oooooooo. ..oooooo.. ...oooo... ....oo....", .gap = {2.5F, 100}, .startRange = 2},
    {.rows = "o.o .o. o.o", .gap = {25, 25}, .startRange = 180},
    {.rows = "oo... .oo.. ..oo. ...oo ..oo. .oo.. oo... .oo.. ..oo. ...oo ..oo. .oo.. oo...",
     .gap = {2.5F, 25},
     .startRange = 160},
    {.rows = "...oo ..oo. .oo.. oo... .oo.. ..oo. ...oo ..oo. .oo.. oo... .oo.. ..oo. ...oo",
     .gap = {2.5F, 25},
     .startRange = 160},
    {.rows = "...o... ..ooo.. .ooooo. ooooooo .ooooo. ..ooo.. ...o...", .gap = {2.5F, 2.5F}, .startRange = 95},
    {.rows = "o o o o o o o o o o o o o o o o o o o o", .gap = {0, 20}, .startRange = 5, .slant = 0.25F},
    {.rows = "o o o o o o o o o o o o o o o o o o o o", .gap = {0, 20}, .startRange = 5, .slant = -0.25F},
    {.rows = "o.. o.. o.. o.. o.. .o. .o. .o. .o. .o. ..o ..o ..o ..o ..o", .gap = {100, 80}, .startRange = 30},
    {.rows = "..o ..o ..o ..o ..o .o. .o. .o. .o. .o. o.. o.. o.. o.. o..", .gap = {100, 80}, .startRange = 30},
    {.rows = "o. .o o. .o o. .o o. .o", .gap = {150, 100}, .startRange = 110},
    {.rows = "o", .gap = {0, 0}, .startRange = 290},
    {.rows = "o..o", .gap = {60, 0}, .startRange = 20},
    {.rows = "...o... ..o.o.. .o...o. o.....o", .gap = {10, 100}, .startRange = 50},
    {.rows = ".oo.... ....oo. ..oo... .....oo oo.....", .gap = {17.5F, 100}, .startRange = 5},
    {.rows = "oo", .gap = {175, 0}, .startRange = 85},
    {.rows = "..o .o. o.. o.. o.. o.. .o. ..o .o. o.. o.. o.. o..", .gap = {115, 100}, .startRange = 0},
    {.rows = ".o.... .....o o..... ....o.", .gap = {20, 100}, .startRange = 15},
    {.rows = ".o. .o. .o. .o. .o. .o. ... ... ... o.o o.o o.o o.o o.o o.o ... ... ... ..o ..o ..o ..o ..o ..o",
     .gap = {112.5F, 0},
     .startRange = 5},
    {.rows = ".o. .o. .o. .o. .o. .o. ... ... ... o.o o.o o.o o.o o.o o.o ... ... ... o.. o.. o.. o.. o.. o..",
     .gap = {112.5F, 0},
     .startRange = 5},
}};

// The sky has three zones, each sparser than the one below.
constexpr float kMiddleZone = 3840;
constexpr float kHighZone = 8640;

// One of a zone's own patterns, which follow `lastEasier`, or now and then one of the zone below.
int ownOrEasier(int firstEasier, int lastEasier, int lastOwn) {
  const int easier = createRandomInt(firstEasier, lastEasier);
  const int own = createRandomInt(lastEasier, lastOwn);
  // Drawing lastEasier itself stands for the zone below. With 0, 5 and 11, an own draw of 5
  // returns the easier draw, while 8 returns pattern 8.
  return own == lastEasier ? easier : own;
}

}  // namespace

int choosePattern(float height) {
  if (height < kMiddleZone) return createRandomInt(0, 5);
  return height < kHighZone ? ownOrEasier(0, 5, 11) : ownOrEasier(6, 11, 20);
}

std::vector<Vec2> layOutPattern(int number, float height, Size element) {
  // A number outside the table makes at() throw.
  const Pattern& pattern = kPatterns.at(number);
  const auto width = static_cast<int>(kMiniGameSizeDevice.width);
  // Places are the centres of elements, hence the half width that keeps the first one inside the
  // edge. A row of pattern 8 lies a quarter of an element further left than the row below, so its
  // 20 rows drift 4.75 widths, which is why it starts at the right.
  const float start = pattern.slant < 0
                          ? static_cast<float>(createRandomInt(width - pattern.startRange, width)) - element.width / 2
                          : static_cast<float>(createRandomInt(0, pattern.startRange)) + element.width / 2;

  std::vector<Vec2> places;
  Vec2 rowStart{start, height};
  Vec2 next = rowStart;
  for (const char cell : pattern.rows) {
    if (cell == ' ') {
      // Each row is measured from the start of the row below, not from where that row's cells
      // ended. A row of dots adds no element but still takes up its height, which leaves a hole in
      // the figure.
      next = rowStart += {pattern.slant * element.width, element.height + pattern.gap.y};
      continue;
    }
    if (cell == 'o') places.push_back(next);
    // A dot moves on as well and so keeps its column empty. For "o.o .o. o.o" with elements 30
    // wide and a gap of 25, the outer columns are 110 apart and the middle one lies at 55.
    next.x += element.width + pattern.gap.x;
  }
  return places;
}

// The height here is that of the pattern's last row, while choosePattern() gets that of its first.
// A pattern from 3800 to 4000 is thus of the lowest zone, but the gap above it is already 80 or
// 100.
float chooseGap(float height) {
  if (height < kMiddleZone) return createRandomInt(0, 10) <= 4 ? 40 : 80;
  if (height < kHighZone) return createRandomInt(0, 10) > 4 ? 80 : 100;
  const int draw = createRandomInt(0, 11);
  if (draw <= 3) return 110;
  return draw <= 7 ? 100 : 120;
}

}  // namespace sweetshop::jump
