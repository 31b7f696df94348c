/*
 * Plugs the bird flight into the mini-game shell. A frame recycles the scenery, then ends the game
 * once the rules say the bird is down.
 */
#include "minigames/birdfly/MiniGameBirdFlyScene.h"

namespace sweetshop {
namespace {

using namespace birdfly;

constexpr auto kSky = "beijing.png";

const MiniGameRegistration registration({.id = 3, .restartId = 6, .scene = MiniGameBirdFlyScene::scene});

}  // namespace

Scene* MiniGameBirdFlyScene::scene() { return sceneOf(make<MiniGameBirdFlyScene>()); }

// The play layer takes scenery_, so scenery_ must stay declared first.
MiniGameBirdFlyScene::MiniGameBirdFlyScene()
    : MiniGameScene({.bestScoreKey = "GAME_SIX_HIGHSCORE",
                     .background = MiniGameUtil::getBirdFlyPath(kSky),
                     .start = MiniGameStart::kTap,
                     .seconds = kStartSeconds}),
      scenery_(place(this, Scenery::create())),
      playLayer_(place(this, BirdFlyGameLayer::createLevel(scenery_), {.z = 2})) {}

void MiniGameBirdFlyScene::playFrame() {
  scenery_->recycle();
  if (playLayer_->rules().isOver()) gameOver();
}

}  // namespace sweetshop
