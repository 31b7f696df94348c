/*
 * Gives each test a black layer to fill, and finds its coloured pictures again in a shot of the
 * window, going from points to pixels and back by kPixelsPerPoint.
 */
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
      // With 2 colours and 80 columns, columns 0 to 39 give index 0 and columns 40 to 79 give
      // index 1.
      image.at(column, row) = premultiplied(colors[column * colors.size() / image.width()], kOpaque);
    }
  }
  const std::string name = files().writablePath() + format("picture%d.png", ++pictures_);
  EXPECT_TRUE(image.save(name));
  return name;
}

Rect WidgetTest::boxOf(Color color) {
  const auto matcher = isColor(color, 40);
  const Rect box = boxOfPixels(shot(), [&](Rgba pixel) { return matcher.Matches(pixel); });
  return Affine{.a = 1 / kPixelsPerPoint, .d = 1 / kPixelsPerPoint}.bounds(box);
}

}  // namespace sweetshop
