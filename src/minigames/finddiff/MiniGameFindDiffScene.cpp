/*
 * Runs a timed search for the odd picture in a grid. InitPicMatrix deals a grid, a touch on a
 * picture goes to choose, and choose marks it, fades everything out and starts a countdown that
 * playFrame runs down to the next deal. While the countdown runs, touches are ignored. A wrong
 * choice costs only time: the next grid is dealt all the same, but found_, which sets the score,
 * the grid size and the difficulty, stays as it was.
 */
#include "minigames/finddiff/MiniGameFindDiffScene.h"

#include <algorithm>
#include <array>

#include "minigames/shell/PlaySounds.h"

namespace sweetshop {
namespace {

using MiniGameUtil::getFindDiffPath;

// Each set is three pictures: two common ones, then the odd one.
constexpr auto kPicture = "a%d.png";
constexpr int kSets = 8;
constexpr auto kMissMarker = "select1.png";
constexpr auto kFindMarker = "select2.png";
// The two sounds' file names are the wrong way round.
constexpr auto kFindSound = kHopSound;
constexpr auto kMissSound = "sound/MiniGames/FindDifferences/touchCorrect.mp3";

struct Grid {
  int rows;
  int columns;
};

constexpr std::array<Grid, 5> kGrids{{{2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}}};
constexpr int kFindsPerGrid = 3;
constexpr int kFindsBeforeHardRounds = 6;
constexpr int kFindsBeforeMixedRounds = 12;
constexpr float kGap = 10;
constexpr float kFadeSeconds = 0.5F;
constexpr int kFramesBetweenGrids = 40;

const MiniGameRegistration registration({.restartId = 1, .scene = MiniGameFindDiffScene::scene});

// At first the odd picture is nearly always in the bottom row.
int oddRow(int found, int rows) {
  // Row 0 is at the bottom. Row 1 exists here because the first grid has two rows.
  if (found < kFindsPerGrid) return createRandomInt(1, 100) <= 5 ? 1 : 0;
  return createRandomInt(0, rows - 1);
}

// The second common picture is the less like the odd one.
bool isEasyRound(int found) {
  // Finds 0 to 5 are easy, 6 to 11 are hard, and from 12 on each round is easy half of the time.
  return found < kFindsBeforeHardRounds || (found >= kFindsBeforeMixedRounds && createRandomInt(1, 100) > 50);
}

}  // namespace

Scene* MiniGameFindDiffScene::scene() { return sceneOf(make<MiniGameFindDiffScene>()); }

MiniGameFindDiffScene::MiniGameFindDiffScene()
    : MiniGameScene(
          {.bestScoreKey = "GAME_ONE_HIGHSCORE", .background = lawn(), .seconds = kSeconds, .fullRewardScore = 40}),
      marker_(place(this, getFindDiffPath(kMissMarker), {.z = 2, .visible = false})) {
  // In a low window the largest grid would reach under the head-up display.
  MiniGameUtil::scaleLayerToMiddleBottom(this);
  InitPicMatrix();
  Node::setTouchEnabled(true);
}

void MiniGameFindDiffScene::InitPicMatrix() {
  // The old oddPicture_ pointer owns nothing and must not be used from here until the loop below
  // sets it again.
  for (Ref<Sprite>& picture : pictures_) discard(picture);
  pictures_.clear();
  marker_->setVisible(false);

  // Draws until the set differs from the last one. The first time lastPairId_ is -1, so any set
  // will do.
  for (const int last = lastPairId_; lastPairId_ == last;) lastPairId_ = createRandomInt(0, kSets - 1);
  // Set 2 has the pictures a7, a8 and a9: a9 is the odd one, a8 the common one in an easy round
  // and a7 in a hard one.
  const std::string common = getFindDiffPath(format(kPicture, 3 * lastPairId_ + (isEasyRound(found_) ? 2 : 1)));
  const std::string odd = getFindDiffPath(format(kPicture, 3 * lastPairId_ + 3));

  // Finds 0 to 2 give 2 by 2, 3 to 5 give 2 by 3, and from 12 on it stays at 4 by 4.
  const Grid grid = kGrids[std::min<size_t>(found_ / kFindsPerGrid, kGrids.size() - 1)];
  const int rowOfOdd = oddRow(found_, grid.rows);
  const int columnOfOdd = createRandomInt(0, grid.columns - 1);
  const Size cell{pictureSize(odd).width + kGap, pictureSize(odd).height + kGap};
  // In cells from the middle of the grid: three columns give -1, 0 and 1, two give -0.5 and 0.5.
  const auto fromMiddle = [](int index, int count) { return static_cast<float>(2 * index + 1 - count) / 2; };

  for (int column = 0; column < grid.columns; ++column) {
    for (int row = 0; row < grid.rows; ++row) {
      const bool isOdd = column == columnOfOdd && row == rowOfOdd;
      const Vec2 centre =
          kMiniGameSizeDevice.at(0.5F, 0.45F) + cell.at(fromMiddle(column, grid.columns), fromMiddle(row, grid.rows));
      Sprite* picture = place(this, isOdd ? odd : common, {.points = centre, .z = 2, .opacity = 0});
      picture->run(fadeIn(kFadeSeconds));
      pictures_.emplace_back(picture);
      if (isOdd) oddPicture_ = picture;
    }
  }
}

void MiniGameFindDiffScene::onTouchesBegan(Touches touches) {
  for (const Touch& touch : touches) {
    // Tested for each touch, because choose starts the countdown: a second finger in the same
    // event must not choose again.
    if (!isPlaying() || framesToNextGrid_ > 0) return;
    const auto hit = std::ranges::find_if(pictures_, [&](Sprite* picture) { return picture->covers(touch.location); });
    if (hit != pictures_.end()) choose(*hit);
  }
}

void MiniGameFindDiffScene::choose(Sprite* picture) {
  const bool isFind = picture == oddPicture_;
  if (isFind) ++found_;
  audio().playEffect(isFind ? kFindSound : kMissSound);

  marker_->setTexture(getFindDiffPath(isFind ? kFindMarker : kMissMarker));
  marker_->setPosition(picture->position());
  marker_->setVisible(true);
  marker_->run(fadeOut(kFadeSeconds));
  for (Sprite* each : pictures_) each->run(fadeOut(kFadeSeconds));
  // InitPicMatrix discards the pictures, so a pause shorter than the fade would cut it off.
  framesToNextGrid_ = kFramesBetweenGrids;
}

void MiniGameFindDiffScene::playFrame() {
  clock_.tick();
  // Returns at once, so that no new grid is dealt after the time is up.
  if (clock_.isUp()) return gameOver();
  if (framesToNextGrid_ > 0 && --framesToNextGrid_ == 0) InitPicMatrix();
}

}  // namespace sweetshop
