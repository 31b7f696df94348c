/*
 * Registers the jump game and builds its screen from a backdrop and the play layer in front of it.
 * The play layer runs the rules, and this scene reads the score from them and ends the game once
 * the jumper has fallen.
 */
#include "minigames/jump/MiniGameJumpScene.h"

namespace sweetshop {
namespace {

using MiniGameUtil::getJumpPath;

constexpr auto kSky = "bj1.png";
constexpr auto kGarden = "bj3.png";

const MiniGameRegistration registration({.id = 2, .restartId = 5, .scene = MiniGameJumpScene::scene});

}  // namespace

Scene* MiniGameJumpScene::scene() { return sceneOf(make<MiniGameJumpScene>()); }

MiniGameJumpScene::MiniGameJumpScene()
    : MiniGameScene({.bestScoreKey = "GAME_FIVE_HIGHSCORE", .start = MiniGameStart::kTap}) {
  // Sky and garden share one parent, so the play layer can move both by moving a single node.
  Node* backdrop = place(this, Node::create(), {.z = -1});
  Sprite* sky = place(backdrop, getJumpPath(kSky), {.anchor = kBottomLeft});
  // The sky has to cover the camera's whole way up, while the garden stays at the foot.
  sky->setTextureRect({0, 0, sky->width(), jump::kSkyHeight});
  place(backdrop, getJumpPath(kGarden), {.anchor = kBottomLeft});
  playLayer_ = place(this, jump::JumpGameLayer::createLevel(backdrop), {.z = 1});
}

// The bounces on the ground count, but show only from the take-off.
int MiniGameJumpScene::score() const {
  const jump::JumpRules& rules = playLayer_->rules();
  return rules.jumper().hasTakenOff() ? rules.score() : 0;
}

void MiniGameJumpScene::playFrame() {
  if (playLayer_->rules().isOver()) gameOver();
}

}  // namespace sweetshop
