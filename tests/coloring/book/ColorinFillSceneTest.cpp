/*
 * Colours the first dinosaur card through the real screen and reads the result from the pixels.
 * Taps on the picture fill regions, taps on the strip or the sliding board choose a colour or
 * stamp, and further buttons switch the pen, clear the card or save it. Because the boards slide,
 * most steps go through tapAndWait; tests that want an unfinished slide tap without waiting. The
 * saved file is read back from the data folder and compared at the same spots as the screen.
 */
#include "coloring/book/ColorinFillScene.h"

#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kHeartRed{0xF2, 0x49, 0x5C};
// Tolerance for fills, since the crayon's texture makes single pixels stray from the pure colour.
constexpr int kGrain = 45;
// On the first dinosaur card.
constexpr Vec2 kSky{60, 290};
constexpr Vec2 kBody{160, 215};
// Subtracted from a window point to get the point in the saved picture: kBody {160, 215} becomes
// {155, 89.25}.
constexpr Vec2 kBoardCorner{5, 125.75F};

class ColorinFillSceneTest : public GameTest {
 protected:
  void SetUp() override {
    open("ColorinFillScene");
    wait(0.5F);
  }

  void tapAndWait(const drive::Spot& spot) {
    tap(spot);
    wait(0.8F);
  }

  // The strip and the sliding board show the same pictures, so a search has to name the strip to
  // avoid counting both.
  static Query onStrip(const Query& query) { return query.inside(ofClass("ColoringCom*Board")); }

  void chooseOnBoard(int index) {
    tapAndWait("coloring_sqic.png");
    tapAndWait(findAll(picture("coloring_tsy.png").inside(ofClass("ColoringColorSelectBoard"))).at(index));
  }

  std::vector<Color> stripColours(const char* face) {
    std::vector<Color> colours;
    for (const Node* each : drive::visibleNodes(onStrip(face))) colours.push_back(each->color());
    return colours;
  }

  static Color used(int index) { return catalogue().getUsedColorAtIndex(index); }
  static auto isFilled(int index) { return isColor(used(index), kGrain); }
  static auto isBlank() { return isColor(kWhite, kGrain); }
};

TEST_F(ColorinFillSceneTest, FillsWithTheChosenColourAndRemembersRecentOnes) {
  tapAndWait(kBody);
  EXPECT_THAT(pixel(kBody), isFilled(7));
  EXPECT_THAT(pixel(kSky), isBlank());
  EXPECT_FALSE(sees(ofClass("ParticleSystem")));

  chooseOnBoard(3);
  EXPECT_THAT(stripColours("coloring_lbd.png"), ElementsAre(used(7), used(3), used(10), used(13), used(15)));
  chooseOnBoard(20);
  // A colour already on the strip keeps its place, as 3 did above. A new one goes to the front and
  // pushes off the last: 20 comes in and 15 drops out.
  EXPECT_THAT(stripColours("coloring_lbd.png"), ElementsAre(used(20), used(7), used(3), used(10), used(13)));
  tapAndWait(kSky);
  // Index 3 of 20, 7, 3, 10, 13 is colour 10, which the body must take while the sky keeps 20.
  tap(findAll(onStrip("coloring_lbd.png")).at(3));
  tapAndWait(kBody);
  EXPECT_THAT(pixel(kSky), isFilled(20));
  EXPECT_THAT(pixel(kBody), isFilled(10));
  EXPECT_EQ(count(onStrip("coloring_xxzg.png")), 1);
}

TEST_F(ColorinFillSceneTest, ATapBesideTheCardColoursNothing) {
  const Image before = shot();
  for (const Vec2 beside : {Vec2{1, 150}, Vec2{319, 150}, Vec2{1, 300}, Vec2{160, 380}, Vec2{160, 100}}) tap(beside);
  wait(1);
  const Image after = shot();
  // These points lie just inside the card. They would change if a tap beside it were moved to the
  // nearest region.
  for (const Vec2 edge : {Vec2{8, 150}, Vec2{312, 150}, kSky}) EXPECT_EQ(pixel(after, edge), pixel(before, edge));
}

TEST_F(ColorinFillSceneTest, AnOpenBoardKeepsTouchesFromThePictureBehindIt) {
  tapAndWait("coloring_sqic.png");
  // Between the colours and the edge of the board, over the dinosaur.
  tapAndWait({160, 222});
  EXPECT_TRUE(sees("coloring_sqxic.png"));
  tapAndWait("coloring_sqxic.png");
  EXPECT_THAT(pixel({160, 222}), isBlank());
  tapAndWait({160, 222});
  // The same point fills once the board is closed, so it was the board that kept the earlier tap
  // away.
  EXPECT_THAT(pixel({160, 222}), isFilled(7));
}

TEST_F(ColorinFillSceneTest, PaintReplacesTheCrayonForLaterFillsOnly) {
  tapAndWait(kSky);
  tapAndWait("coloring_lbbic.png");
  tapAndWait("coloring/ui/coloring_szxz.png");
  EXPECT_FALSE(sees(ofClass("ColorinPenPopLayer")));
  EXPECT_TRUE(sees("coloring_szbic.png"));
  EXPECT_EQ(stripColours("coloring_suys.png").size(), 5U);
  // The sky was filled before the switch and keeps its crayon look until it is filled again.
  EXPECT_TRUE(sees("ColoringRes/crayonbrush.png"));
  tapAndWait(kSky);
  EXPECT_TRUE(sees("ColoringRes/canbrush.png"));
}

TEST_F(ColorinFillSceneTest, KeepsItsStampThroughAPenAndThroughClearing) {
  tapAndWait(kBody);
  // Other stamps of this name can be in sight, so the height picks out the one in the upper part
  // of the window.
  tapAndWait(picture("stamp_1.png").where([](const Seen& seen) { return seen.box.y > 400; }));
  chooseOnBoard(11);
  // The board's index counts from 0 but the file names from 1, so index 11 is stamp_12.
  EXPECT_EQ(findAll(onStrip("stamp_*")).front().image, "stamp_12.png");
  tap(onStrip("stamp_2.png"));
  tapAndWait("coloring_lbbic.png");
  tapAndWait(kClosePicture);
  tapAndWait(picture("stamp_2.png").where([](const Seen& seen) { return seen.box.y > 400; }));
  tapAndWait(kSky);
  // The pen list was opened and closed in between, and the stamp button pressed again. The fill
  // shows that stamp 2 was still the chosen one.
  EXPECT_THAT(pixel(kSky), isColor(kHeartRed));

  tap("draw_sx.png");
  EXPECT_THAT(pixel(kSky), isBlank());
  // No tolerance for grain here: clearing must bring back pure white.
  EXPECT_THAT(pixel(kBody), isColor(kWhite));
  tapAndWait(kBody);
  EXPECT_THAT(pixel(kBody), isColor(kHeartRed));
}

TEST_F(ColorinFillSceneTest, TheSlidingBoardShowsTheChosenStampAtTheSizeOfTheOthers) {
  tapAndWait(findAll("stamp_1.png").back());
  tapAndWait("coloring_sqic.png");
  const std::vector<Seen> stamps = findAll(picture("stamp_*").inside(ofClass("ColoringColorSelectBoard")));
  ASSERT_EQ(stamps.size(), catalogue().getStampFiles().size());
  const float width = pictureSize("coloring_tsy.png").width - PDChangeColorMenuItem::kStampInset;
  for (const Seen& stamp : stamps) EXPECT_FLOAT_EQ(stamp.box.width, width) << stamp.image;
}

TEST_F(ColorinFillSceneTest, ALaterMoveOfABoardEndsTheEarlier) {
  const Seen tab = waitFor("coloring_sqic.png");
  // Found before anything moves, because the next tap has to land on the button while the board is
  // still sliding.
  const Seen stampButton = findAll("stamp_1.png").back();
  tap(tab);
  tap(stampButton.centre());
  wait(1);
  EXPECT_FALSE(sees("coloring_ysic.png"));

  tapAndWait("coloring_lbbic.png");
  tapAndWait(kClosePicture);
  EXPECT_FALSE(sees("coloring_sqxic.png"));
  // The tab must return to exactly its first box; a slide cut short may leave no offset behind.
  EXPECT_EQ(waitFor("coloring_sqic.png").box, tab.box);
}

TEST_F(ColorinFillSceneTest, SavesAndSharesThePictureWithItsStampsEvenWhenAskedTwiceAtOnce) {
  tapAndWait(kBody);
  tapAndWait(findAll("stamp_1.png").back());
  tap(onStrip("stamp_2.png"));
  tapAndWait(kSky);
  tapAndWait("draw_xz.png");

  const std::string path = dataFolder.path() + "/temp.jpg";
  const auto expectPicture = [&](const char* method) {
    ASSERT_THAT(calls(method), ElementsAre(ElementsAre(Value(path))));
    const Image saved = Image::load(path).value();
    EXPECT_EQ(saved.size(), (PixelSize{620, 464}));
    EXPECT_THAT(pixel(saved, kBody - kBoardCorner), isFilled(7));
    EXPECT_THAT(pixel(saved, kSky - kBoardCorner), isColor(kHeartRed, 10));
    EXPECT_THAT(pixel(saved, {2, 230}), isBlank());
    // The file and the recorded calls are removed, so the next check cannot pass on what this one
    // left.
    std::remove(path.c_str());
    forgetEvents();
  };
  tapAndWait("draw_fx1.png");
  expectPicture("saveToAlbumWithFile");

  // Both buttons are pressed before either finger lifts, so two requests arrive together. Only the
  // one released last is carried out, and it still gets a whole picture.
  down("draw_fx1.png", 0);
  down("draw_fx4.png", 1);
  up(0);
  up(1);
  wait(0.2F);
  EXPECT_THAT(calls("saveToAlbumWithFile"), IsEmpty());
  expectPicture("shareImage");

  tapAndWait(kClosePicture);
  EXPECT_THAT(pixel(kSky), isColor(kHeartRed));
}

TEST_F(ColorinFillSceneTest, HandsOverNothingWhenTheWriteFails) {
  tapAndWait("draw_xz.png");
  tapAndWait("draw_fx1.png");
  forgetEvents();
  // The successful save above has already written the picture once, so a failed write must not
  // hand over that older file. The disk stays full until the test ends.
  const FullDisk fullDisk;
  tapAndWait("draw_fx1.png");
  EXPECT_THAT(calls("saveToAlbumWithFile"), IsEmpty());
  EXPECT_TRUE(sees(ofClass("ColorinFillCards")));
}

}  // namespace
}  // namespace sweetshop
