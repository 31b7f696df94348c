/*
 * Draws strokes with each kind of brush on a canvas over black and reads the colours back from a
 * screenshot. A test sets a brush, drags along a row and samples that row or one beside it, so the
 * distance from the row tells how wide the brush is. The canvas is held by a Ref, which lets a
 * test take it off its layer in the middle of a stroke.
 */
#include "coloring/DrawPenCanvas.h"

#include "coloring/Looks.h"
#include "support/GameTest.h"

namespace sweetshop::PomeliDraw {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Not;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class DrawPenCanvasTest : public GameTest {
 protected:
  void SetUp() override {
    Node* layer = plainLayer();
    place(layer, ColorLayer::create(kBlack));
    canvas = place(layer, DrawPenCanvas::create(320, 480), {.at = kCentre});
    canvas->setTouchEnabled(true);
  }

  template <class T, class... Arguments>
  void use(Arguments... arguments) {
    canvas->setBrush(make<T>(arguments...));
  }

  void strokeAcross(float y) { drag({60, y}, {260, y}); }

  // The colours met along the middle of such a stroke.
  std::vector<Rgba> coloursAlong(float y) {
    const Image picture = shot();
    std::vector<Rgba> colours;
    // Samples 180 pixels, from 70 to 249, leaving out 10 points at each end of the stroke where
    // its round tips lie.
    for (int x = 70; x < 250; ++x) colours.push_back(pixel(picture, {static_cast<float>(x), y}));
    return colours;
  }

  Ref<DrawPenCanvas> canvas;
};

TEST_F(DrawPenCanvasTest, APenDrawsAnUnbrokenLineAsThickAsItsScaleAndTheEraserTakesItAway) {
  Brush* pen = make<NormalPen>(kRed);
  pen->setScale(2);
  canvas->setBrush(pen);
  // The same pen is handed over again at scale 1, which must replace scale 2. The line then
  // reaches 9 points from its centre but not 14; at twice that width it would redden the row at
  // 114.
  pen->setScale(1);
  canvas->setBrush(pen);
  strokeAcross(100);
  EXPECT_THAT(coloursAlong(109), Each(isColor(kRed)));
  EXPECT_THAT(coloursAlong(114), Each(isColor(kBlack)));

  use<Eraser>();
  strokeAcross(100);
  EXPECT_THAT(coloursAlong(100), Each(isColor(kBlack)));
  // The eraser is narrower than the pen, so the edge 9 points off the centre survives.
  EXPECT_THAT(coloursAlong(109), Each(isColor(kRed)));
}

TEST_F(DrawPenCanvasTest, AHighlighterGlowsRoundItsCentre) {
  use<LightPen>(kRed, kBlue, kWhite);
  strokeAcross(100);
  EXPECT_THAT(coloursAlong(100), Each(isColor(kWhite)));
  // From the centre outwards the stroke goes from white through red, still strong at 8 points, to
  // blue alone at 18.
  EXPECT_GT(pixel({160, 108}).r, 150);
  EXPECT_EQ(pixel({160, 118}).r, 0);
  EXPECT_GT(pixel({160, 118}).b, 30);
}

TEST_F(DrawPenCanvasTest, ChalkIsGrainyAndTheRandomPenChangesColour) {
  use<ChalkPen>(kRed);
  strokeAcross(100);
  EXPECT_THAT(coloursAlong(100), AllOf(Contains(isColor(kRed, 60)), Contains(isColor(kBlack, 60))));

  Brush* dust = make<ChalkPen>(kRed);
  dust->setScale(0.1F);
  canvas->setBrush(dust);
  strokeAcross(150);
  // Even at a tenth of its size the chalk must leave some mark.
  EXPECT_THAT(coloursAlong(150), Contains(Not(isColor(kBlack))));

  use<RandomColorPen>();
  strokeAcross(200);
  const auto colours = coloursAlong(200);
  // More than 90 of the 180 samples must differ from the first one, so a single change of colour
  // near the end would not do.
  EXPECT_THAT(colours, AllOf(Each(Not(isColor(kBlack, 100))), Contains(Not(colours.front())).Times(testing::Gt(90))));
}

TEST_F(DrawPenCanvasTest, AStampIsDabbedOnceWhereTheFingerLands) {
  spriteFrames().loadSheet(kStampSheet);
  use<Stamp>("stamp_2.png");
  strokeAcross(100);
  EXPECT_THAT(pixel({60, 100}), isColor({0xF2, 0x49, 0x5C}));
  // The drag passes through this point, so black here shows that moving adds no further stamps.
  EXPECT_THAT(pixel({160, 100}), isColor(kBlack));
}

TEST_F(DrawPenCanvasTest, OnlyTheFingerThatBeganTheStrokeDraws) {
  use<NormalPen>(kRed);
  down({60, 100}, 0);
  down({260, 300}, 1);
  move({70, 100}, 0);
  move({250, 300}, 1);
  up(1);
  move({80, 100}, 0);
  up(0);
  EXPECT_THAT(pixel({75, 100}), isColor(kRed));
  // This point is halfway between the two landings, {60, 100} and {260, 300}. A stroke that mixed
  // the fingers would cross it.
  EXPECT_THAT(pixel({160, 200}), isColor(kBlack));
  EXPECT_THAT(pixel({255, 300}), isColor(kBlack));

  // A fresh stroke must work after both fingers are gone, so no finger may stay remembered as the
  // drawing one.
  strokeAcross(400);
  EXPECT_THAT(coloursAlong(400), Each(isColor(kRed)));
}

TEST_F(DrawPenCanvasTest, ATwoColourStrokeLiesUnderTheNextHoweverItEnded) {
  const Callback endings[] = {[&] { up(); }, [&] { cancel(); },
                              [&] {
                                // The parent is noted first because the canvas has none once
                                // removed. The finger then lifts while the canvas is off the
                                // layer.
                                Node* layer = canvas->parent();
                                canvas->removeFromParent();
                                up();
                                layer->addChild(canvas);
                              }};
  for (const Callback& end : endings) {
    canvas->clear();
    use<DoubleColorPen>(kRed, kWhite);
    down({60, 100});
    slide({260, 100});
    end();
    EXPECT_THAT(coloursAlong(100), Each(isColor(kWhite)));
    EXPECT_THAT(coloursAlong(108), Each(isColor(kRed)));

    use<NormalPen>(kBlue);
    strokeAcross(100);
    // The new stroke must cover the white core as well; if the core were still kept above the
    // canvas, white would show here.
    EXPECT_THAT(coloursAlong(100), Each(isColor(kBlue)));
  }
}

}  // namespace
}  // namespace sweetshop::PomeliDraw
