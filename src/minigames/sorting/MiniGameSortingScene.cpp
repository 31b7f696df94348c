/*
 * Runs a game in which the front item of a line is swiped left or right towards its box. `rules_`
 * decides what is correct, while `actors_` mirrors its queue slot by slot and `boxes_` its boxes
 * by index. A correct swipe queues a new item and starts the moves at once, but the front item
 * leaves both lines only in `finishSorting`, when `playFrame` has counted `busyFrames_` down.
 * Until then no new swipe can begin.
 */
#include "minigames/sorting/MiniGameSortingScene.h"

#include <cmath>

namespace sweetshop {
namespace {

using MiniGameUtil::getSortingPath;

constexpr auto kItem = "d%d.png";
constexpr auto kFrame = "kuang.png";
constexpr auto kBox = "xiangzi.png";
constexpr auto kRightSound = "sound/MiniGames/Sorting/slRight%d.mp3";
constexpr auto kWrongSound = "sound/MiniGames/Sorting/slWrong.mp3";

constexpr Vec2 kFront = kMiniGameSizeDevice.at(0.5F, 0.2F);
// Fractions of the design size, in the order of the rules' box numbers: lower left, lower right,
// upper right, upper left.
constexpr std::array<Vec2, sorting::SortingRules::kBoxes> kBoxPlaces{
    {{0.2F, 0.1F}, {0.8F, 0.1F}, {0.8F, 0.3F}, {0.2F, 0.3F}}};

constexpr float kShortestSwipe = 0.1F * kMiniGameSizeDevice.width;
// A swipe starts left of this.
constexpr float kSwipeStartLimit = 0.4F * kMiniGameSizeDevice.height;
constexpr float kSortSeconds = 0.25F;
// Must outlast `kSortSeconds`, or the front actor would vanish before it reaches its box. At 60
// frames a second the moves take 15 frames, which leaves one to spare.
constexpr int kSortFrames = 16;

const MiniGameRegistration registration({.restartId = 3, .scene = MiniGameSortingScene::scene});

}  // namespace

Scene* MiniGameSortingScene::scene() { return sceneOf(make<MiniGameSortingScene>()); }

MiniGameSortingScene::MiniGameSortingScene()
    : MiniGameScene(
          {.bestScoreKey = "GAME_THREE_HIGHSCORE", .background = lawn(), .seconds = kSeconds, .fullRewardScore = 50}),
      topLayer_(place(this, Layer::create(), {.z = 1})) {
  MiniGameUtil::scaleLayerToMiddleTop(topLayer_);
  place(topLayer_, getSortingPath(kFrame), {.points = kFront});
  addBoxes();
  addNewActors();
  Node::setTouchEnabled(true);
}

// Every box is made at the start, and those not yet in play are hidden. That keeps an index in
// `boxes_` equal to the rules' box number, and a new box only has to be made visible.
void MiniGameSortingScene::addBoxes() {
  for (int index = 0; index < std::ssize(kBoxPlaces); ++index) {
    Sprite* box = place(
        topLayer_, getSortingPath(kBox),
        {.points = kMiniGameSizeDevice.at(kBoxPlaces[index]), .scale = 0.8F, .visible = index < rules_.boxCount()});
    place(box, getSortingPath(format(kItem, rules_.pictureOf(index))), {.at = {0.5F, 0.4F}, .scale = 0.6F});
    boxes_.push_back(box);
  }
}

// Only the slots beyond the present actors are filled, so this serves both the first line and each
// later newcomer.
void MiniGameSortingScene::addNewActors() {
  for (size_t slot = actors_.size(); slot < rules_.queue().size(); ++slot) {
    Sprite* actor = place(topLayer_, getSortingPath(format(kItem, rules_.pictureOf(rules_.queue()[slot]))), {.z = 1});
    // Slot 0 stands at the front, and slot 2 stands two of its own heights above it.
    actor->setPosition(kFront + actor->at(0, static_cast<float>(slot)));
    actors_.emplace_back(actor);
  }
}

// A touch that begins while a swipe is played out, or while the finger that made the last one is still down, is
// passed over for good.
void MiniGameSortingScene::onTouchesBegan(Touches touches) {
  // Of several touches that begin together only the last is followed, and a later finger takes
  // over from one that has not swiped yet.
  if (isPlaying() && busyFrames_ == 0 && !fingerUsed_) finger_ = touches.back().id;
}

void MiniGameSortingScene::onTouchesMoved(Touches touches) {
  for (const Touch& touch : touches) {
    // Measured from where the touch began, so a slow swipe made of many small moves still adds up
    // to a full one.
    const float way = touch.location.x - touch.startLocation.x;
    if (isPlaying() && touch.id == finger_ && !fingerUsed_ && std::abs(way) > kShortestSwipe &&
        touch.startLocation.x < kSwipeStartLimit) {
      swipe(way > 0);
    }
  }
}

// A finger that has swiped cannot be replaced while it is down, so its own end is what allows the
// next swipe.
void MiniGameSortingScene::onTouchesEnded(Touches touches) {
  for (const Touch& touch : touches) {
    if (touch.id != finger_) continue;
    finger_.reset();
    fingerUsed_ = false;
  }
}

void MiniGameSortingScene::swipe(bool toTheRight) {
  fingerUsed_ = true;
  busyFrames_ = kSortFrames;
  // Judged before the queue changes, and kept because `playFrame` needs the answer when the
  // countdown ends.
  rightSwipe_ = rules_.isCorrect(toTheRight);
  if (!rightSwipe_) {
    audio().playEffect(kWrongSound);
    // The item stays at the front to be tried again. `busyFrames_` still runs down, so the blink
    // also blocks new swipes.
    return actors_.front()->run(blink(kSortSeconds, 5));
  }

  audio().playEffect(format(kRightSound, createRandomInt(1, 3)));
  rules_.queueItem();
  // The newcomer needs its actor before the loop below, so that it moves up with the rest.
  addNewActors();
  // The front item is still in the queue at this point, and its value is the index of the box that
  // it flies to.
  actors_.front()->run(
      spawn(moveTo(kSortSeconds, boxes_[rules_.queue().front()]->position()), scaleTo(kSortSeconds, 0.1F)));
  for (size_t slot = 1; slot < actors_.size(); ++slot)
    actors_[slot]->run(moveTo(kSortSeconds, actors_[slot - 1]->position()));
}

void MiniGameSortingScene::playFrame() {
  clock_.tick();
  // The clock comes first: when time runs out during a move, the game ends and that item is not
  // sorted.
  if (clock_.isUp()) return gameOver();
  // The countdown goes from 16 to 0 and then rests there, so `finishSorting` runs once for each
  // correct swipe.
  if (busyFrames_ > 0 && --busyFrames_ == 0 && rightSwipe_) finishSorting();
}

// The actor and the queued item must go together, or the slots of `actors_` and the rules' queue
// would no longer match.
void MiniGameSortingScene::finishSorting() {
  discard(actors_.front());
  actors_.pop_front();
  rules_.sortFrontItem();
  // Read after the item is sorted, as that may have raised the count. Showing the last box again
  // changes nothing if it did not.
  boxes_[rules_.boxCount() - 1]->setVisible(true);
}

}  // namespace sweetshop
