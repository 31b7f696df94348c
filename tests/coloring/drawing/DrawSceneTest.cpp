/*
 * Drives the drawing scene through taps and drags and judges the outcome mainly by pixel colours.
 * The fixture opens the scene before the body of a test runs, and stroke() then draws a level line
 * whose middle is kOnStroke, so that one pixel tells which pen drew last. Menus slide in and out,
 * hence tapAndWait() where the next step needs them at rest.
 */
#include "coloring/ResourcesLoader.h"
#include "coloring/drawing/DrawPensMenu.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

constexpr Vec2 kPen{82, 451};
constexpr Vec2 kStamp{134, 451};
constexpr Vec2 kOnStroke{160, 200};

class DrawSceneTest : public GameTest {
 protected:
  void SetUp() override { open("PomeliDraw::DrawScene"); }

  void tapAndWait(const drive::Spot& spot) {
    tap(spot);
    wait(0.5F);
  }

  void stroke() { drag(kOnStroke - Vec2{80, 0}, kOnStroke + Vec2{80, 0}); }
  bool isMenuOpen() { return sees(kClosePicture); }
  static Query inMenu(const Query& query) { return query.inside(ofClass("Draw*Menu")); }
  static auto isUsed(int index) { return isColor(catalogue().getUsedColorAtIndex(index)); }
};

TEST_F(DrawSceneTest, StartsOnBlackWithARedPencilAndErasesWidely) {
  EXPECT_THAT(pixel(kOnStroke), isColor(kBlack));
  stroke();
  EXPECT_THAT(pixel(kOnStroke), isUsed(3));
  tap("draw_xp.png");
  tap(kOnStroke + Vec2{0, 13});
  EXPECT_THAT(pixel(kOnStroke), isColor(kBlack));
}

TEST_F(DrawSceneTest, EachPenKeepsItsOwnColourAndWidth) {
  tapAndWait(kPen);
  drag("draw_tan.png", {300, 80});
  tap(inMenu("draw_ygbic.png"));
  EXPECT_TRUE(sees(text("Highlighter")));
  // The slider was dragged up for the first pen, so 0.25 here shows that choosing another pen
  // loads that pen's own width.
  EXPECT_FLOAT_EQ(node<Slider>()->value(), 0.25F);
  drag("draw_tan.png", {0, 80});
  const auto& pens = node<DrawPensMenu>()->getDataControl().pens;
  EXPECT_FLOAT_EQ(pens[0].width, 2.5F);
  EXPECT_FLOAT_EQ(pens[1].width, 0.25F);

  tap(inMenu("draw_ssic.png"));
  // Picture 6 belongs to used colour 6. The finger is lifted over the canvas, which must stay
  // black: the gesture that picks a colour draws nothing.
  down(findAll("draw_sscb1.png").at(6));
  slide(kOnStroke);
  up();
  wait(0.5F);
  ASSERT_FALSE(isMenuOpen());
  EXPECT_THAT(pixel(kOnStroke), isColor(kBlack));
  stroke();
  EXPECT_THAT(pixel(kOnStroke), isUsed(6));
  EXPECT_THAT(pixel(kOnStroke + Vec2{0, 4}), isColor({0xFF, 0xFC, 0}));

  tapAndWait(kPen);
  EXPECT_TRUE(sees(text("Two-color pen")));
  tap(inMenu("draw_qbic.png"));
  tapAndWait(kClosePicture);
  stroke();
  // A point 12 off the middle is still coloured, so the first pen kept both its colour and its
  // width of 2.5.
  EXPECT_THAT(pixel(kOnStroke + Vec2{0, 12}), isUsed(3));
}

TEST_F(DrawSceneTest, TheRandomPensOnlyCellTakesATap) {
  tapAndWait(kPen);
  tap(inMenu("draw_sbic.png"));
  tapAndWait("draw_cbd.png");
  ASSERT_FALSE(isMenuOpen());
  stroke();
  // The colour is random, so the test can merely rule out the starting pencil and the bare
  // background.
  EXPECT_THAT(pixel(kOnStroke), AllOf(Not(isUsed(3)), Not(isColor(kBlack))));
}

TEST_F(DrawSceneTest, ATypeOfBackgroundAloneChangesNothingButIsRemembered) {
  tapAndWait("draw_tz.png");
  tap("draw_ui2y.png");
  tap("draw_xzic2.png");
  tapAndWait(kClosePicture);
  EXPECT_THAT(pixel(kOnStroke), isColor(kBlack));

  tapAndWait("draw_tz.png");
  tapAndWait("Images/wallpapers/sl/ui_bgsl_4.png");
  EXPECT_TRUE(sees("Images/wallpapers/choice/ui_bgsyp_4.jpg"));
  EXPECT_FALSE(isMenuOpen());
}

TEST_F(DrawSceneTest, SavesTheStampsOnTheirBackgroundOnceForADoubleTapAndCanSaveAgain) {
  tapAndWait("draw_tz.png");
  tapAndWait(findAll("DrawResources/background/ui_bgsl_0.png").at(12));
  tapAndWait(kStamp);
  tapAndWait("stamp_2.png");
  tap(kOnStroke);

  const Vec2 save = waitFor("draw_xz2.png").centre();
  // No wait separates the two taps, so the second arrives while the first save is under way.
  tap(save);
  tapAndWait(save);
  const std::string path = dataFolder.path() + "/temp.jpg";
  ASSERT_THAT(calls("saveToAlbumWithFile"), ElementsAre(ElementsAre(Value(path))));
  const Image saved = Image::load(path).value();
  EXPECT_THAT(pixel(saved, kOnStroke), isColor({0xF2, 0x49, 0x5C}, 10));
  // The stamp button covers this point on the screen. Background colour 12 in the file shows that
  // the buttons are left out.
  EXPECT_THAT(pixel(saved, kStamp), isColor(catalogue().getUsedColorAtIndex(12), 10));
  tap(save);
  EXPECT_EQ(calls("saveToAlbumWithFile").size(), 2U);
}

}  // namespace
}  // namespace sweetshop
