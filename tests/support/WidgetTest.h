#pragma once

#include "support/GameTest.h"

namespace sweetshop {

inline constexpr Color kPureRed{255, 0, 0};
inline constexpr Color kPureGreen{0, 255, 0};
inline constexpr Color kPureBlue{0, 0, 255};

// A test of widgets on a black layer, with pictures of its own making.
class WidgetTest : public GameTest {
 protected:
  void SetUp() override;

  // Writes a picture of equally wide upright stripes, and gives its name.
  std::string stripes(Size size, const std::vector<Color>& colors);
  std::string square(Color color) { return stripes({40, 40}, {color}); }

  // The box round every pixel of the window that has this colour, in points.
  Rect boxOf(Color color);

  Node* layer = nullptr;

 private:
  int pictures_ = 0;
};

}  // namespace sweetshop
