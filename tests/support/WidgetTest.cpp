#include "support/WidgetTest.h"

#include "engine/storage/Files.h"

namespace sweetshop {

void WidgetTest::SetUp() {
  layer = plainLayer();
  place(layer, ColorLayer::create(kBlack), {.z = -1});
}

std::string WidgetTest::stripes(Size size, const std::vector<Color>& colors) {
  Image image(static_cast<int>(size.width * kPixelsPerPoint), static_cast<int>(size.height * kPixelsPerPoint));
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      image.at(column, row) = premultiplied(colors[column * colors.size() / image.width()], kOpaque);
    }
  }
  const std::string name = files().writablePath() + format("picture%d.png", ++pictures_);
  EXPECT_TRUE(image.save(name));
  return name;
}

Rect WidgetTest::boxOf(Color color) {
  const Image image = shot();
  const auto matcher = isColor(color, 40);
  int left = image.width();
  int right = 0;
  int top = image.height();
  int bottom = 0;
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      if (!matcher.Matches(image.at(column, row))) continue;
      left = std::min(left, column);
      right = std::max(right, column + 1);
      top = std::min(top, row);
      bottom = row + 1;
    }
  }
  if (right == 0) return {};
  const auto points = [](int pixels) { return static_cast<float>(pixels) / kPixelsPerPoint; };
  return {points(left), points(image.height() - bottom), points(right - left), points(bottom - top)};
}

}  // namespace sweetshop
