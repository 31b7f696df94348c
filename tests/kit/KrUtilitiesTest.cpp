/*
 * Checks three helpers against the running game: fitting a layer to the window, writing nodes to a
 * picture file, and announcing or cancelling the bonus notification.
 */
#include "kit/KrUtilities.h"

#include <filesystem>

#include "engine/storage/Files.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using KrUtilitiesTest = GameTest;

TEST_F(KrUtilitiesTest, LayersArePinnedOnATallWindowAndShrunkOnAWideOne) {
  launch();
  // The layer's box is 320 x 480. A window 568 high leaves 88 spare, all of it below a layer
  // pinned to the top and 44 below a centred one. At 420 the scale is 420 / 480 = 0.875, so the
  // width becomes 280 and the spare 40 lies left of a right-pinned layer, or 20 on each side.
  const struct {
    float windowHeight;
    Vec2 pin;
    Rect box;
  } cases[] = {{568, kTopCentre, {0, 88, 320, 480}},
               {568, kCentre, {0, 44, 320, 480}},
               {420, kBottomCentre, {20, 0, 280, 420}},
               {420, kTopRight, {40, 0, 280, 420}}};
  for (const auto& expected : cases) {
    stage().setWindowSize({320, expected.windowHeight});
    Layer* layer = Layer::create();
    KrUtilities::scaleLayerTo(expected.pin, layer);
    EXPECT_EQ(layer->transform().bounds(Rect::of(kSizeDevice)), expected.box);
  }
}

TEST_F(KrUtilitiesTest, AScreenshotSaysWhetherItWasWritten) {
  launch();
  const std::vector<Node*> nodes{ColorLayer::create({10, 200, 30})};
  ASSERT_TRUE(KrUtilities::saveScreenToFile("screen.png", nodes));
  const auto saved = Image::load(files().writablePath() + "screen.png");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->size(), (PixelSize{640, 960}));
  EXPECT_THAT(saved->at(5, 5), isColor({10, 200, 30}));

  // A folder that already bears the file's name makes the write fail.
  std::filesystem::create_directory(files().writablePath() + "taken.png");
  EXPECT_FALSE(KrUtilities::saveScreenToFile("taken.png", nodes));
}

TEST_F(KrUtilitiesTest, TheBonusIsAnnouncedUntilTheTenthIsTaken) {
  plainLayer();
  forgetEvents();
  // With nine taken the notification is set, with the given 60 as its third argument; with ten it
  // is cancelled instead. One call of each kind therefore accounts for both rounds.
  for (const int taken : {9, 10}) {
    settings().setInt(KrUtilities::kBonusCountKey, taken);
    KrUtilities::sendLifeFullNotification(60);
  }
  ASSERT_EQ(calls("setNotificationNew").size(), 1U);
  EXPECT_EQ(calls("setNotificationNew")[0][2], Value(60));
  EXPECT_EQ(calls("cancelAllNotificationNew").size(), 1U);
}

}  // namespace
}  // namespace sweetshop
