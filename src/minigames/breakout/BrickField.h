#pragma once

#include <array>

namespace sweetshop::breakout {

// The layouts of bricks, in colours that are shuffled for each game. Rows count from the top.
class BrickField {
 public:
  static constexpr int kLayoutCount = 3;
  static constexpr int kRows = 15;
  static constexpr int kColumns = 12;

  BrickField();

  // An unknown layout has no bricks.
  static bool isExistBrick(int layout, int row, int column);
  // From 1; 0 where there is no brick.
  int getColorMatrixId(int layout, int row, int column) const;

 private:
  static constexpr int kColours = 5;

  // Draws a colour that no slot has yet.
  int confirmColorId() const;

  std::array<int, kColours> colours_{};
};

}  // namespace sweetshop::breakout
