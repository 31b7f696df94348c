/*
 * Runs the course that the games share, from waiting through playing to over. sceneOf() stacks
 * background, game, display and start overlay, and goStart() begins the play. From then on each
 * update() runs a frame of the game and hands its score and seconds to the display, until
 * gameOver() puts up its panel. ToResult() then settles the best score and the reward and shows
 * the result.
 */
#include "minigames/shell/MiniGameScene.h"

#include "minigames/shell/MiniGameBgLayer.h"
#include "minigames/shell/MiniGameSharedService.h"
#include "minigames/shell/panels/MiniGameGameOver.h"
#include "minigames/shell/panels/MiniGameResult.h"
#include "minigames/shell/panels/StartOverlays.h"

namespace sweetshop {
namespace {

constexpr int kBackgroundDepth = -2;
constexpr int kHudDepth = 3;
constexpr int kPanelDepth = 10;

}  // namespace

// The display is built from setup_, not from the moved-from parameter, so setup_ has to stay
// declared before hud_.
MiniGameScene::MiniGameScene(MiniGameSetup setup)
    : setup_(std::move(setup)),
      hud_(MiniGameCommomBgLayer::creatUILayer(setup_.seconds.has_value(), setup_.seconds.value_or(0))) {
  scheduleUpdate();
}

Scene* MiniGameScene::sceneOf(MiniGameScene* game) {
  if (!game) return nullptr;
  const MiniGameSetup& setup = game->setup_;
  Scene* scene = Scene::create();
  if (!setup.background.empty()) scene->addChild(MiniGameBgLayer::layerWithFile(setup.background), kBackgroundDepth);
  scene->addChild(game->hud_, kHudDepth);
  scene->addChild(game, setup.z);

  switch (setup.start) {
    case MiniGameStart::kCountDown:
      scene->addChild(MiniGameCountDownLayer::scene(game), kPanelDepth);
      break;
    case MiniGameStart::kTap:
      scene->addChild(MiniGameTapLayer::scene(game), kPanelDepth);
      break;
    case MiniGameStart::kAtOnce:
      // Called only after the game has joined the scene, so onPlayStarted() can already use
      // parent().
      game->goStart();
      break;
  }
  return scene;
}

void MiniGameScene::goStart() {
  // A repeated start is ignored, and so is one that arrives after the game is over.
  if (phase_ != Phase::kWaiting) return;
  phase_ = Phase::kPlaying;
  onPlayStarted();
}

void MiniGameScene::update(float /*seconds*/) {
  if (!isPlaying()) return;
  playFrame();
  // Runs even when playFrame() has just ended the game, so the display still gets the final score.
  hud_->getScoreAndTimer(secondsLeft(), score());
}

void MiniGameScene::gameOver() {
  // The exchange sets the phase and tells what it was, so a second call adds no second panel.
  // Ending a game that is still waiting works as well.
  if (std::exchange(phase_, Phase::kOver) != Phase::kOver)
    parent()->addChild(MiniGameGameOver::scene(this), kPanelDepth);
}

void MiniGameScene::ToResult() {
  int best = miniGameService().getIntegerForKey(setup_.bestScoreKey, 0);
  // An equal score writes nothing. The result panel gets the best score with this game already
  // counted.
  if (score() > best) {
    best = score();
    miniGameService().setIntegerForKey(setup_.bestScoreKey, best);
  }
  const auto goals = miniGameGoals(globle_GameId);
  // The goals of the chosen id come before the game's own figure, which serves only when
  // globle_GameId is outside 1 to 8.
  const int reward = miniGameReward(score(), goals ? goals->fullRewardScore : setup_.fullRewardScore);
  parent()->addChild(MiniGameResult::scene(score(), reward, best), kPanelDepth);
}

}  // namespace sweetshop
