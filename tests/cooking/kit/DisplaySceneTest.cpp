/*
 * Bites, saves, mails and leaves on the display screen of the chocolate cake, and compares the
 * picture files that result. Every test starts from the fixture's freshly opened screen. Pictures
 * are read back from the disk through savedPicture, which presses the save button, so a test that
 * counts calls to the album has to allow for those presses.
 */
#include "cooking/kit/DisplayScene.h"

#include "engine/storage/Files.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr auto kMail = "ui/ui_mail_1.png";
constexpr auto kSave = "ui/ui_home_1.png";
constexpr auto kNext = "hall/ui_fhd_1.png";

constexpr Color kChocolateGlaze{0x8A, 0x4B, 0x2A};
constexpr Vec2 kOnCake{170, 158};
constexpr Vec2 kOnPlateRim{45, 100};

class DisplaySceneTest : public GameTest {
 protected:
  void SetUp() override { open("ChocolateDisplayScene", 5); }

  // Unlike the window, it has no stars on it.
  static Image written(const std::string& file) { return Image::load(files().writablePath() + file).value(); }
  Image savedPicture() {
    // Each save writes to the same file, so the picture is loaded at once and returned as a value
    // that a later save cannot change.
    tap(kSave);
    return written("screen.png");
  }
  static Color colorAt(const Image& image, Vec2 point) {
    const Rgba found = pixel(image, point);
    // Drops the alpha, because the colour matcher compares with a plain colour.
    return {found.r, found.g, found.b};
  }
};

TEST_F(DisplaySceneTest, ABiteRemovesCakeAndNotPlate) {
  const Image whole = savedPicture();
  EXPECT_THAT(pixel(whole, kOnCake), isColor(kChocolateGlaze, 12));
  EXPECT_TRUE(sees(ofClass("LQMessageSprite")));

  tap(kOnCake);
  tap(kOnPlateRim);
  wait(1);
  const Image bitten = savedPicture();
  EXPECT_THAT(pixel(bitten, kOnCake), Not(isColor(kChocolateGlaze, 60)));
  // The rim was tapped as well and the other point lies 40 to the left of the bite. Both must
  // match the first picture exactly, with a tolerance of 0.
  for (const Vec2 spared : {kOnPlateRim, kOnCake - Vec2{40, 0}}) {
    EXPECT_THAT(pixel(bitten, spared), isColor(colorAt(whole, spared), 0));
  }
  // The tap on the rim sounds like a bite too, though it removes nothing.
  EXPECT_EQ(heard("sound/bite.mp3"), 2);
  EXPECT_FALSE(sees(ofClass("LQMessageSprite")));
  EXPECT_EQ(count(picture("uiall/ui_gy.png").evenOutOfSight()), 5);
}

TEST_F(DisplaySceneTest, NextKeepsOnePhotoAndMovesOneCustomerOn) {
  tap(kMail);
  tap(kSave);
  EXPECT_THAT(calls("shareByEmailWithFile"), SizeIs(1));
  EXPECT_THAT(calls("saveToAlbumWithFile"), SizeIs(1));
  // Mailing and saving hand a picture on, but only leaving by the next button adds one to the kept
  // photos.
  EXPECT_EQ(gameService().getPhotosCount(), 0);

  const Vec2 next = waitFor(kNext).centre();
  tap(next);
  // The second tap hits the button again as the screen leaves; the counts of one below show that
  // it has no effect.
  tap(next);
  settle();
  EXPECT_EQ(screen(), "HallScene");
  EXPECT_EQ(gameService().getPeople(), 1);
  EXPECT_EQ(gameService().getPhotosCount(), 1);
  EXPECT_EQ(coinService().getPlayBodyNum(), 1);
  EXPECT_THAT(pixel(written("screenshot_0001.jpg"), kOnCake), isColor(kChocolateGlaze, 12));
}

TEST_F(DisplaySceneTest, APictureThatCannotBeWrittenIsNeitherCountedNorHandedOn) {
  // Leaves a good picture on the disk from before. A failed write must not lead to that old file
  // being handed on in its place.
  tap(kSave);
  forgetEvents();
  {
    // The disk is full only until the end of this block, so leaving is begun under it and finished
    // after it.
    const FullDisk full;
    tap(kMail);
    tap(kSave);
    leaveBy(kNext);
  }
  settle();
  EXPECT_THAT(calls("shareByEmailWithFile"), IsEmpty());
  EXPECT_THAT(calls("saveToAlbumWithFile"), IsEmpty());
  EXPECT_EQ(gameService().getPhotosCount(), 0);
  EXPECT_EQ(screen(), "HallScene");
}

TEST_F(DisplaySceneTest, DoodlingLeavesThePictureAsItWas) {
  const Image before = savedPicture();
  DisplayScene* display = node<DisplayScene>();
  display->didDoodleFinish(display->backgroundNode(), display->coverDoodleNode());
  EXPECT_TRUE(sees(ofClass("ParticleSystem")));
  EXPECT_EQ(heard("sound/congratulation.mp3"), 1);

  const Image after = savedPicture();
  // One point on the cake and two high up on either side, to catch a change outside the cake.
  for (const Vec2 point : {kOnCake, Vec2{90, 370}, Vec2{240, 380}}) {
    EXPECT_THAT(pixel(after, point), isColor(colorAt(before, point)));
  }
}

TEST_F(DisplaySceneTest, RewardDialogPaysNothingAndReplayLeadsToTheStart) {
  const int coins = coinService().getRemainCoins();
  DisplayScene* display = node<DisplayScene>();
  display->showRewardPoplayer();
  waitFor(text("Congratulations, you got 102 coins"));
  tap("ui/ui_ok_1.png");
  wait(3);
  EXPECT_FALSE(sees(ofClass("WarningPopLayer") | ofClass("ParticleSystem")));
  // The dialog names 102 coins but does not pay them out; the balance is the one read before it
  // opened.
  EXPECT_EQ(coinService().getRemainCoins(), coins);

  display->replayClickCallBack();
  settle();
  EXPECT_EQ(screen(), "StartScene");
}

}  // namespace
}  // namespace sweetshop
