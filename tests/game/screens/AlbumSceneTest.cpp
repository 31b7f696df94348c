/*
 * Checks the photo album through its buttons: turning pages, sharing and saving, and leaving.
 * Tests first store single-coloured photos through the game service, so a page is known by its
 * counter and its colour. Sharing and saving are checked by the recorded calls, whose argument is
 * the photo's path.
 */
#include "game/screens/AlbumScene.h"

#include <cstdio>

#include "game/state/GameService.h"
#include "kit/KrUtilities.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kPrevious = "hall/ui_zlban.png";
constexpr auto kNext = "hall/ui_ylban.png";
constexpr auto kMail = "ui/ui_mail_1.png";
constexpr auto kSave = "ui/ui_home_1.png";

constexpr Color kRed{200, 30, 30};
constexpr Color kGreen{30, 200, 30};
constexpr Color kBlue{30, 30, 200};

class AlbumSceneTest : public GameTest {
 protected:
  void takePhotos(std::initializer_list<Color> colors) {
    launch();
    for (const Color color : colors) {
      // The assertion ends only this helper, not the test that called it.
      ASSERT_TRUE(KrUtilities::saveScreenToFile(gameService().genNewPhotoName(), {ColorLayer::create(color)}));
    }
  }

  void expectPage(const std::string& counter, Color photo) {
    // The page needs time to turn and its photo may still be loading, so both are finished before
    // looking. Sampling near the left and right edges shows that the photo fills the width and no
    // neighbour peeps in.
    wait(0.5F);
    textures().finishLoading();
    EXPECT_THAT(texts(), ElementsAre(counter));
    const Image picture = shot();
    for (const float across : {0.02F, 0.98F}) EXPECT_THAT(pixel(picture, window(across, 0.5F)), isColor(photo, 6));
  }

  // Counts from 0, so page "2/3" belongs to index 1.
  static Value::Array pathOf(size_t index) { return {Value(gameService().getPhotosPaths().at(index))}; }
};

TEST_F(AlbumSceneTest, TurnsOnePageAtATimeAndStopsAtTheEnds) {
  takePhotos({kRed, kGreen, kBlue});
  open("AlbumScene");
  tap(kPrevious);
  expectPage("1/3", kRed);
  // The second tap comes while the page is still turning and is ignored, so the album moves from 1
  // to 2, not to 3.
  tap(kNext);
  tap(kNext);
  expectPage("2/3", kGreen);
  tap(kNext);
  expectPage("3/3", kBlue);
  tap(kNext);
  expectPage("3/3", kBlue);
  tap(kPrevious);
  expectPage("2/3", kGreen);

  tap(kMail);
  tap(kSave);
  EXPECT_THAT(calls("shareByEmailWithFile"), ElementsAre(pathOf(1)));
  EXPECT_THAT(calls("saveToAlbumWithFile"), ElementsAre(pathOf(1)));
  expectPage("2/3", kGreen);
}

TEST_F(AlbumSceneTest, PhotosAreThereAfterARestart) {
  takePhotos({kRed, kGreen});
  // The second answer belongs to "nodes"; a counter of "1/2" among its texts means that both
  // photos were found again.
  const auto answers = restart({"open AlbumScene", "nodes"});
  EXPECT_THAT(answers[1]["nodes"].items(),
              testing::Contains(testing::Truly([](const Value& node) { return node["text"] == Value("1/2"); })));
}

TEST_F(AlbumSceneTest, WithNoPhotosTheButtonsOnlySound) {
  open("AlbumScene");
  for (const char* button : {kNext, kPrevious, kMail, kSave}) tap(button);
  EXPECT_THAT(texts(), ElementsAre("0/0"));
  EXPECT_EQ(heard("sound/*_button.mp3"), 4);
  EXPECT_THAT(calls("shareByEmailWithFile"), IsEmpty());
  EXPECT_THAT(calls("saveToAlbumWithFile"), IsEmpty());
}

TEST_F(AlbumSceneTest, ALostPhotoLeavesItsPageEmptyAndIsNotShared) {
  takePhotos({kRed, kGreen, kBlue});
  // Only the file goes; the album still counts three pages, so the last one shows "3/3" without a
  // picture.
  ASSERT_EQ(std::remove(gameService().getPhotosPaths()[2].c_str()), 0);
  open("AlbumScene");
  for (int turn = 0; turn < 2; ++turn) {
    tap(kNext);
    wait(0.5F);
  }
  EXPECT_THAT(texts(), ElementsAre("3/3"));
  EXPECT_FALSE(sees("*screenshot_*"));
  tap(kMail);
  tap(kSave);
  EXPECT_THAT(calls("shareByEmailWithFile"), IsEmpty());
  EXPECT_THAT(calls("saveToAlbumWithFile"), IsEmpty());
}

TEST_F(AlbumSceneTest, APhotoMayArriveAfterTheAlbumIsDropped) {
  takePhotos({kRed});
  // The count is taken on a plain layer, before the album exists. The scene is never shown, and
  // its photo finishes loading only afterwards, which must neither revive nor leak a node.
  plainLayer();
  const int before = Node::liveCount();
  AlbumScene::scene();
  wait(0.1F);
  textures().finishLoading();
  step();
  EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(AlbumSceneTest, OpensFromTheHallAndGoesBackOnce) {
  takePhotos({kRed});
  open("HallScene");
  tap("hall/hall_bx.png");
  expectPage("1/1", kRed);
  // Clears the sounds made on the way in, so the single one counted below belongs to leaving,
  // though button and key both ask for it.
  forgetEvents();
  tap("ui/ui_front_1.png");
  press(Key::kBack);
  settle();
  EXPECT_EQ(screen(), "HallScene");
  EXPECT_EQ(heard("sound/main_button.mp3"), 1);
}

}  // namespace
}  // namespace sweetshop
