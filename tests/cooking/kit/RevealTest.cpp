/*
 * Looks at drawn pixels to check liquids that rise or drain inside a mask and a picture that
 * appears where it is rubbed. Each test compares the window with the picture taken before anything
 * was placed, at offsets from kMiddle, so a point counts as showing when its colour has changed.
 */
#include "cooking/kit/DaubableScar.h"
#include "cooking/kit/FillingSprite.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

constexpr auto kOpaquePicture = "uiall/uiall_bj_4.jpg";  // 400 by 300.
constexpr auto kRoundMask = "uiall/uiall_and.png";       // A disc, 63 across.
constexpr Vec2 kMiddle{160, 240};

// Pictures that show only in part: liquids in their masks, and what is rubbed on.
class RevealTest : public GameTest {
 protected:
  bool showsAt(Vec2 offset) { return pixel(kMiddle + offset) != pixel(empty, kMiddle + offset); }

  Node* layer = plainLayer();
  // Must stay below layer: members are set up in order, and this picture has to show the bare
  // layer.
  Image empty = shot();
};

TEST_F(RevealTest, ALiquidRisesInsideItsMaskOnly) {
  auto* liquid =
      place(layer, FillingSprite::create(kOpaquePicture, kRoundMask, FillingSprite::FillingDirection::kFill, 1),
            {.at = kCentre});
  EXPECT_FALSE(showsAt({0, -20}));

  liquid->start();
  wait(0.5F);
  EXPECT_TRUE(showsAt({0, -20}));
  EXPECT_FALSE(showsAt({0, 20}));

  wait(1);
  EXPECT_TRUE(showsAt({0, 20}));
  // The liquid's picture is far larger than the mask and would cover all four points. (28, -28)
  // lies inside the mask's square but about 40 from the centre, outside a disc of radius 31.5.
  for (const Vec2 outside : {Vec2{0, -60}, {0, 60}, {-100, 0}, {28, -28}}) EXPECT_FALSE(showsAt(outside));

  // Sets the surface 10 below the centre, so -14 is under it and -6 above.
  liquid->showAt(0, -10);
  EXPECT_TRUE(showsAt({0, -14}));
  EXPECT_FALSE(showsAt({0, -6}));
}

TEST_F(RevealTest, ALiquidDrainsFromFullToNothing) {
  place(layer, FillingSprite::create(kOpaquePicture, kRoundMask, FillingSprite::FillingDirection::kDrain, 1),
        {.at = kCentre})
      ->start();
  wait(0.05F);
  EXPECT_TRUE(showsAt({0, 25}));
  wait(1);
  EXPECT_FALSE(showsAt({0, -25}));
}

TEST_F(RevealTest, RubbingShowsThePictureAlongEveryThirdMove) {
  auto* daub = place(layer, Pomeli::DaubableScar::create(), {.at = kCentre});
  daub->setLotionMaskSpr(Sprite::create(kOpaquePicture));
  int strokes = 0;
  daub->setFinishedSelector([&] { ++strokes; });

  daub->beginScarDaubAtWorldPoint(kMiddle + Vec2{-90, 50});
  daub->moveScarDaubAtWorldPoint(kMiddle + Vec2{-30, 50});
  daub->moveScarDaubAtWorldPoint(kMiddle + Vec2{30, 50});
  // Two moves draw nothing yet; after the third, the whole path from -90 to 90 has to be there,
  // without gaps.
  EXPECT_FALSE(showsAt({0, 50}));

  daub->moveScarDaubAtWorldPoint(kMiddle + Vec2{90, 50});
  daub->endScarDaub();
  for (const float x : {-70.0F, 0.0F, 90.0F}) EXPECT_TRUE(showsAt({x, 50}));
  for (const Vec2 untouched : {Vec2{0, -50}, {0, 80}, {130, 50}}) EXPECT_FALSE(showsAt(untouched));
  EXPECT_EQ(strokes, 1);
}

TEST_F(RevealTest, ALineIsStampedAtItsStartAndNeverAtItsEnd) {
  RenderTexture* canvas = RenderTexture::create({40, 40});
  const auto stamps = [&](Vec2 to, int spacing) {
    std::vector<Vec2> points;
    canvas->begin();
    Pomeli::DaubableScar::drawLine({}, to, Sprite::create(kRoundMask), spacing, true, &points);
    canvas->end();
    return points;
  };
  // A line of 32 at spacing 16 is stamped at 0 and 16 but not at 32, so joined lines do not stamp
  // their shared point twice. A line without length still gets one stamp, and a spacing of 0 works
  // as 1.
  EXPECT_THAT(stamps({32, 0}, 16), testing::ElementsAre(Vec2{}, Vec2{16, 0}));
  EXPECT_THAT(stamps({}, 16), testing::ElementsAre(Vec2{}));
  EXPECT_THAT(stamps({0, 2}, 0), testing::ElementsAre(Vec2{}, Vec2{0, 1}));
}

}  // namespace
}  // namespace sweetshop
