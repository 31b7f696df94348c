/*
 * Checks stretched pictures and progress bars by the boxes that their coloured stripes fill on
 * screen.
 */
#include "support/WidgetTest.h"

namespace sweetshop {
namespace {

using NineSliceTest = WidgetTest;

TEST_F(NineSliceTest, StretchesOnlyItsMiddleAndShrinksCornersThatDoNotFit) {
  auto* slice = place(layer, NineSlice::create(stripes({30, 30}, {kPureRed, kPureGreen, kPureBlue})),
                      {.points = {100, 100}, .anchor = kBottomLeft});
  // Each stripe is 10 wide and the outer two keep that, so blue starts at 100 + 120 - 10 = 210.
  slice->setSize({120, 60});
  EXPECT_EQ(boxOf(kPureRed), (Rect{100, 100, 10, 60}));
  EXPECT_EQ(boxOf(kPureBlue), (Rect{210, 100, 10, 60}));

  // Two sides of 10 do not fit into 10, so each shrinks to 5 and the middle vanishes.
  slice->setSize({10, 10});
  EXPECT_EQ(boxOf(kPureBlue), (Rect{105, 100, 5, 10}));
  EXPECT_TRUE(boxOf(kPureGreen).isEmpty());
}

TEST_F(NineSliceTest, StretchesATrimmedFrameOfASheetUpright) {
  // Red over green in the right half of the texture; the frame's picture has an empty third below them.
  Image sheet(80, 40, {0, 0, 255, 255});
  for (int row = 0; row < 40; ++row) {
    for (int column = 40; column < 80; ++column)
      sheet.at(column, row) = premultiplied(row < 20 ? kPureRed : kPureGreen, 255);
  }
  // The frame is in units of two pixels. Of the 90 in height, the top 10 are red, the empty bottom
  // 10 stay empty, and green stretches from 110 to 180.
  const SpriteFrame frame{Texture::create(sheet), {20, 0, 20, 20}, {0, 10, 20, 20}, {20, 30}};
  place(layer, make<NineSlice>(frame), {.points = {100, 100}, .anchor = kBottomLeft})->setSize({20, 90});
  EXPECT_EQ(boxOf(kPureRed), (Rect{100, 180, 20, 10}));
  EXPECT_EQ(boxOf(kPureGreen).y, 110);
}

using ProgressBarTest = WidgetTest;

TEST_F(ProgressBarTest, UncoversItsPictureFromTheLeft) {
  auto* bar = place(layer, ProgressBar::create(stripes({100, 10}, {kPureRed, kPureGreen})), {.anchor = kBottomLeft});
  EXPECT_TRUE(boxOf(kPureRed).isEmpty());
  // Halfway to 150 is 75, which shows green from 50 to 75. The bar then stops at 100.
  bar->run(progress(1, 0, 150));
  wait(0.5F);
  EXPECT_EQ(boxOf(kPureGreen), (Rect{50, 0, 25, 10}));
  wait(1);
  EXPECT_EQ(bar->percent(), 100);
}

}  // namespace
}  // namespace sweetshop
