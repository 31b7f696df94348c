/*
 * Turns a cell of one of three drawn layouts into a colour number. A digit in a drawing names a
 * slot, not a colour: the constructor deals the colours 1 to 5 to the five slots in random order,
 * so the shapes stay while the colours change. Both public queries share one lookup, which answers
 * 0 for an empty or outside cell.
 */
#include "minigames/breakout/BrickField.h"

#include <algorithm>

#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop::breakout {
namespace {

// From the top down. A digit is a brick of that colour slot.
// clang-format off
constexpr std::string_view kLayouts[BrickField::kLayoutCount][BrickField::kRows]{
    {
        "11........11",
        "122......221",
        "122333333221",
        "122344443221",
        "122345543221",
        "122..55..221",
        "122..55..221",
        "122345543221",
        "122345543221",
        "122345543221",
        "122......221",
        "122......221",
        "11........11",
    },
    {
        "112222222211",
        "..11.44.11..",
        "....5555....",
        "...455554...",
        "..34.55.43..",
        "..34555543..",
        ".2345..5432.",
        ".2345555432.",
        ".2..5555..2.",
        ".2..5555..2.",
        "123455554321",
        "1234.55.4321",
        "1...5..5...1",
        "1.3.3333.3.1",
        "1.1.1111.1.1",
    },
    {
        "11..1111..11",
        "53...11...35",
        "53..4444..35",
        "53..2.2...35",
        "53..2.2...35",
        "53.12.21..35",
        "53112.211135",
        "543431111145",
        "533313133335",
        "5.21...12..5",
        "5.21...12..5",
        "5.2.111.2..5",
        "5...222....5",
        "5...3.3....5",
        "5...3.3....5",
    },
};
// clang-format on

// From 1; 0 where there is no brick.
int slotAt(int layout, int row, int column) {
  if (layout < 0 || layout >= BrickField::kLayoutCount || row < 0 || row >= BrickField::kRows) return 0;
  const std::string_view cells = kLayouts[layout][row];
  // The first layout draws 13 of its 15 rows. The other two are empty views, so the size test
  // answers 0 before a cell is read.
  return column < 0 || column >= std::ssize(cells) || cells[column] == '.' ? 0 : cells[column] - '0';
}

}  // namespace

BrickField::BrickField() {
  for (int& colour : colours_) colour = confirmColorId();
}

// Slots not yet filled hold 0, which is never drawn. At least one must be left, or the loop would
// not end.
int BrickField::confirmColorId() const {
  int colour = 0;
  do {
    colour = createRandomInt(1, kColours);
  } while (std::ranges::count(colours_, colour) > 0);
  return colour;
}

bool BrickField::isExistBrick(int layout, int row, int column) { return slotAt(layout, row, column) != 0; }

int BrickField::getColorMatrixId(int layout, int row, int column) const {
  // With colours_ {4, 1, 5, 2, 3}, a cell '3' gives colours_[2], which is 5.
  return isExistBrick(layout, row, column) ? colours_[slotAt(layout, row, column) - 1] : 0;
}

}  // namespace sweetshop::breakout
