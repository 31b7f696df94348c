/*
 * Runs the sea, the clock, the line and the score, and serves as the Angler that the creatures
 * call. Each frame moves the line and adds shells and bubbles when they are due. The creatures
 * themselves test whether they are hooked, through tryToHook, and later run the landing action,
 * which adds the points. Their farewell callbacks keep the numbers right: a fish that goes brings
 * the next one, and a shell that goes makes room for another.
 */
#include "minigames/fishing/MiniGameFishingScene.h"

#include "minigames/shell/PlaySounds.h"

namespace sweetshop {
namespace {

using namespace fishing;
using MiniGameUtil::getFishingPath;

constexpr auto kSea = "sea.png";
constexpr auto kSky = "bg.png";
constexpr auto kBoat = "chuan.png";
constexpr auto kPoints = "j%d.png";
// Shows the value of kBonusSeconds, so the two change together.
constexpr auto kMoreTime = "j5s.png";
constexpr auto kReelSound = "sound/MiniGames/Fishing/lagan.mp3";
constexpr auto kReelTimer = "reel";

enum Depth { kLineDepth = 1, kQuarryDepth, kEffectDepth = 10 };

constexpr int kFishInTheSea = 5;
constexpr int kMostShells = 2;
constexpr int kBonusSeconds = 5;

}  // namespace

Scene* MiniGameFishingScene::scene() { return sceneOf(make<MiniGameFishingScene>()); }

MiniGameFishingScene::MiniGameFishingScene()
    : MiniGameScene({.bestScoreKey = "GAME_FISHING_HIGHSCORE", .seconds = kSeconds, .fullRewardScore = 60}) {
  MiniGameUtil::scaleLayerToMiddleBottom(this);
  const float middle = kMiniGameSizeDevice.width / 2;
  for (const auto& [picture, y] : {std::pair{kSea, 0.0F}, {kSky, kSeaLevel}}) {
    Sprite* backdrop = place(this, getFishingPath(picture), {.points = {middle, y}, .anchor = kBottomCentre});
    // Across the whole window, also when the layer has shrunk to fit a low one.
    backdrop->setScaleX(windowSize().width / scale() / backdrop->width());
  }

  Sprite* boat = place(this, getFishingPath(kBoat), {.anchor = kBottomLeft});
  boat->setPosition({middle, kSeaLevel - 0.2F * boat->height()});
  // The boat's lower edge is 0.2 of its height under the sea level, and this point 0.2 above that
  // edge: catches land exactly at sea level.
  boatPoint_ = boat->position() + boat->at(0.4F, 0.2F);
  const Vec2 rodTip{middle + 2, kSeaLevel + 0.63F * boat->height()};
  waypoint_ = rodTip + kMiniGameSizeDevice.at(-0.1F, 0.1F);
  line_ = place(this, FishingLine::create(rodTip), {.z = kLineDepth});
  Node::setTouchEnabled(true);
}

bool MiniGameFishingScene::Occasion::take() {
  // An occasion that nobody takes stays due, however long it waits. Taking it starts a new random
  // wait.
  if (framesLeft_ >= 0) return false;
  restart();
  return true;
}

void MiniGameFishingScene::onPlayStarted() {
  for (int fish = 0; fish < kFishInTheSea; ++fish) addOneFishToScene();
}

void MiniGameFishingScene::update(float seconds) {
  MiniGameScene::update(seconds);
  // Also covers the end of play, when a catch may still be on the line.
  if (!isPlaying() || !line_->hasCatch()) stopSoundLagan();
}

// The exchange hands back the value of the frame before, so the reel sound starts again one frame
// after takePaused has reported a pause.
void MiniGameFishingScene::playFrame() {
  // The pause has stopped every sound.
  if (std::exchange(justResumed_, hud()->takePaused()) && line_->hasCatch()) playSoundLagan();

  for (Occasion* occasion : {&specialFish_, &shell_, &bubbles_}) occasion->tick();
  clock_.tick();
  if (clock_.isUp()) gameOver();
  line_->fishHookUpdate();
  // The count is tested first: with two shells in the sea, a due shell is not used up but comes as
  // soon as one has gone.
  if (shells_ < kMostShells && shell_.take()) addShelleToScene();
  if (bubbles_.take()) addBubbleToScene();
}

void MiniGameFishingScene::addOneFishToScene() {
  // A due special fish waits until some fish has gone, since it takes that one's place.
  addChild(FishTag::create(*this, specialFish_.take(), [this] { addOneFishToScene(); }), kQuarryDepth);
}

void MiniGameFishingScene::addShelleToScene() {
  ++shells_;
  addChild(ShellTag::create(*this, [this] { --shells_; }), kQuarryDepth);
}

void MiniGameFishingScene::addBubbleToScene() {
  for (int count = createRandomInt(1, 4); count > 0; --count) addChild(BubbleTag::create(), kEffectDepth);
}

bool MiniGameFishingScene::tryToHook(const Node& quarry, float reelSpeed) {
  // reelIn marks the line as full, so a second creature touching the hook in the same frame is
  // refused.
  if (!isPlaying() || !line_->reaches(quarry)) return false;
  line_->reelIn(reelSpeed);
  playSoundLagan();
  return true;
}

void MiniGameFishingScene::giveTimeBack(Vec2 where) {
  clock_.addSeconds(kBonusSeconds);
  floatUp(kMoreTime, where, 60);
}

ActionPtr MiniGameFishingScene::landing(float endScale, int points) {
  // Two legs of one second each. The score grows only at the end of the second, and each value of
  // points needs its own picture.
  return sequence(spawn(moveTo(1, waypoint_), scaleTo(1, 0.6F), rotateBy(1, 360)),
                  spawn(moveTo(1, boatPoint_), scaleTo(1, endScale), rotateBy(1, 480)), call([this, points] {
                    score_ += points;
                    floatUp(format(kPoints, points), boatPoint_, 50);
                    audio().playEffect(kPopSound);
                  }));
}

void MiniGameFishingScene::floatUp(const std::string& picture, Vec2 from, float height) {
  place(this, getFishingPath(picture), {.points = from, .z = kEffectDepth})
      ->run(sequence(moveBy(0.5F, {0, height}), fadeOut(0.5F), removeSelf()));
}

void MiniGameFishingScene::playSoundLagan() {
  audio().stopEffect(reelSound_);
  reelSound_ = audio().playEffect(kReelSound);
  // The timer calls this method again, which keeps the sound going until stopSoundLagan removes
  // the timer.
  schedule(kReelTimer, 2, [this] { playSoundLagan(); });
}

void MiniGameFishingScene::stopSoundLagan() {
  if (reelSound_ == kNoEffect) return;
  audio().stopEffect(std::exchange(reelSound_, kNoEffect));
  unschedule(kReelTimer);
}

}  // namespace sweetshop
