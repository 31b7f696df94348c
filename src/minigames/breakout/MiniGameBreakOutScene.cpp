/*
 * Shows on screen what the rules object works out, and passes touches on to it. The rules are
 * built first, from the sizes of the pictures, because the walls and the first drawing are laid
 * out from them. In play, each frame advances the rules by one step, redraws paddle, bricks, balls
 * and props from their lists, and then asks whether the game is over. The score is read from the
 * rules too, so the scene keeps no game state of its own.
 */
#include "minigames/breakout/MiniGameBreakOutScene.h"

namespace sweetshop {
namespace {

using namespace breakout;
using MiniGameUtil::getBreakOutPath;

constexpr auto kBackground = "bj.png";
constexpr auto kWall = "tiao.png";
constexpr auto kPaddle = "hengtiao.png";
constexpr auto kBall = "qiu.png";
constexpr auto kBrick = "zhuankuai%d.png";
constexpr auto kExtraBall = "daoju3.png";
constexpr auto kLauncher = "daoju1.png";
constexpr auto kRocket = "daoju2.png";

// Walls come last, so that they cover whatever passes behind them. Ball and paddle share a depth.
enum Depth { kBrickDepth = 1, kPaddleDepth, kBallDepth = kPaddleDepth, kPropDepth, kWallDepth };

const MiniGameRegistration registration({.id = 4, .scene = MiniGameBreakOutScene::scene});

Size sizeOf(std::string_view picture) { return pictureSize(getBreakOutPath(picture)); }

const char* pictureOf(PropKind kind) {
  if (kind == PropKind::kExtraBall) return kExtraBall;
  return kind == PropKind::kLauncher ? kLauncher : kRocket;
}

}  // namespace

Scene* MiniGameBreakOutScene::scene() { return sceneOf(make<MiniGameBreakOutScene>()); }

MiniGameBreakOutScene::MiniGameBreakOutScene()
    : MiniGameScene({.bestScoreKey = "GAME_HITBRICK_HIGHSCORE",
                     .background = getBreakOutPath(kBackground),
                     .start = MiniGameStart::kAtOnce}),
      rules_({.windowHeight = windowSize().height,
              .wallThickness = sizeOf(kWall).height,
              .brick = sizeOf(format(kBrick, 1)),
              .paddle = sizeOf(kPaddle),
              .ball = sizeOf(kBall),
              .prop = sizeOf(kExtraBall),
              .rocket = sizeOf(kRocket)}),
      paddle_(place(this, getBreakOutPath(kPaddle), {.z = kPaddleDepth})) {
  addWalls();
  showRules();
  setTouchEnabled(true);
}

void MiniGameBreakOutScene::addWalls() {
  const auto addWall = [this](Vec2 middle) {
    return place(this, getBreakOutPath(kWall), {.points = middle, .z = kWallDepth});
  };
  const Rect& court = rules_.court();
  const Size wall = sizeOf(kWall);
  addWall(court.at(kTopCentre))->setScaleY(2);
  addWall({court.centre().x, wall.height / 2});

  const float bottom = court.y + 0.8F * rules_.paddle().height;
  const float length = court.top() - bottom + 2 * wall.height;
  // A side is drawn twice as thick as the picture, so a middle one picture height outside the
  // court puts its inner edge on the court's edge.
  for (const float x : {court.x - wall.height, court.right() + wall.height}) {
    Sprite* side = addWall({x, bottom + length / 2});
    // Scaled before the quarter turn, so x is the length: a picture 100 wide and a length of 900
    // give 12, a strip of 1200.
    side->setScale(length / wall.width + 3, 2);
    side->setRotation(90);
  }
}

void MiniGameBreakOutScene::onTouchesBegan(Touches touches) {
  if (!isPlaying()) return;
  for (const Touch& touch : touches) rules_.touch(touch.location);
}

void MiniGameBreakOutScene::onTouchesMoved(Touches touches) {
  if (!isPlaying()) return;
  // The paddle follows the movement, not the place, of a finger. Two fingers that move by 3 and 4
  // in one event ask for 7.
  for (const Touch& touch : touches) rules_.movePaddle(touch.delta().x);
}

void MiniGameBreakOutScene::playFrame() {
  rules_.step();
  // Before the check for the end, so that the last step is still drawn.
  showRules();
  if (rules_.isOver()) gameOver();
}

void MiniGameBreakOutScene::showRules() {
  const auto add = [this](std::string_view picture, int z) { return place(this, getBreakOutPath(picture), {.z = z}); };
  paddle_->setPosition(rules_.paddle().centre());
  // The functions given to show choose only picture and depth; no position is set here, unlike for
  // the paddle.
  bricks_.show(rules_.bricks(), [&](const Brick& brick) { return add(format(kBrick, brick.colour), kBrickDepth); });
  balls_.show(rules_.balls(), [&](const Ball&) { return add(kBall, kBallDepth); });
  props_.show(rules_.props(), [&](const PropElement& prop) { return add(pictureOf(prop.kind), kPropDepth); });
}

}  // namespace sweetshop
