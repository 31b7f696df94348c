#include <algorithm>
#include <cmath>

#include "drive/MiniGames.h"
#include "minigames/birdfly/MiniGameBirdFlyScene.h"
#include "minigames/breakout/MiniGameBreakOutScene.h"
#include "minigames/jump/MiniGameJumpScene.h"
#include "minigames/ladder/MiniGameJumpLadderScene.h"

namespace sweetshop::drive {
namespace {

constexpr int kFramesPerSecond = MiniGameClock::kFramesPerSecond;

// Two steps at a time, unless a bomb lies two steps up.
void playLadder(Player& player) {
  const Seen bunny = player.waitFor("MiniGames/JumpLadder/ren?.png");
  const Vec2 twoUp = bunny.toWindow.apply(bunny.size.at(0.6F, 0) + ladder::kStride * 2);
  const bool bombThere = player.sees(
      picture("MiniGames/JumpLadder/zd.png").where([&](const Seen& bomb) { return bomb.box.contains(twoUp); }));
  player.tap(bombThere ? "MiniGames/JumpLadder/anniu3.png" : "MiniGames/JumpLadder/anniu1.png");
  player.wait(0.4F);
}

// How far sideways the highest sweet is that the frog can still reach, rising at that speed.
std::optional<float> wayToNextSweet(Player& player, const Seen& frog, float speed) {
  constexpr float kGravity = 0.25F;
  constexpr float kSidewaysSpeed = 7;
  constexpr float kReach = 25;
  std::optional<Vec2> best;
  for (const Seen& sweet : player.findAll("MiniGames/Jump/d*.png")) {
    if (sweet.identity == frog.identity) continue;
    Vec2 way = sweet.centre() - frog.centre();
    way.x = std::remainder(way.x, player.window(1, 1).x);  // It may be nearer round the edge.
    const float spare = speed * speed - 2 * kGravity * (way.y - kReach);
    if (spare < 0) continue;
    const float framesUntilPast = (speed + std::sqrt(spare)) / kGravity;
    if (std::abs(way.x) - kReach > kSidewaysSpeed * framesUntilPast) continue;
    if (!best || way.y > best->y) best = way;
  }
  return best ? std::optional(best->x) : std::nullopt;
}

// Steers from sweet to sweet for a while, then away from them.
void playJump(Player& player) {
  constexpr int kClimbingFrames = 50 * kFramesPerSecond;
  std::optional<float> lastHeight;
  for (int frame = 0; !isMiniGameOver(player); ++frame) {
    const Seen frog = player.waitFor(picture("MiniGames/Jump/dh?.png").evenOutOfSight());
    const float height = frog.centre().y - player.waitFor(ofClass("jump::JumpGameLayer")).box.y;
    const float speed = height - std::exchange(lastHeight, height).value_or(height);
    const float way = wayToNextSweet(player, frog, speed).value_or(0);
    player.tilt({frame < kClimbingFrames ? std::clamp(way / 25, -0.6F, 0.6F) : 0, 0, -1});
  }
  player.tilt({0, 0, -1});
}

// The height of the next heart, or else one that is clear of the dark clouds.
float heightToFlyAt(Player& player, const Seen& bird) {
  const auto ahead = [&](const Seen& thing) { return thing.box.right() > bird.box.x; };
  const std::vector<Seen> hearts = player.findAll(picture("MiniGames/BirdFly/xin.png").where(ahead));
  if (!hearts.empty()) return hearts.front().centre().y;
  return player.sees(picture("MiniGames/BirdFly/wuyun.png").where(ahead)) ? 160 : 270;
}

void playBirdFly(Player& player) {
  bool holding = false;
  while (!isMiniGameOver(player)) {
    const Seen bird = player.waitFor(picture("MiniGames/BirdFly/n?.png").evenOutOfSight());
    const bool tooLow = bird.centre().y < heightToFlyAt(player, bird);
    if (tooLow == std::exchange(holding, tooLow)) {
      player.step();
    } else if (tooLow) {
      player.down(player.window(0.5F, 0.1F));
    } else {
      player.up();
    }
  }
  if (holding) player.up();
}

// Where the paddle is wanted: under the lowest ball or, while that is far up, under a falling prop.
float placeForPaddle(Player& player, const std::vector<Seen>& balls) {
  const Vec2 ball = std::ranges::min(balls, {}, [](const Seen& each) { return each.box.y; }).centre();
  const auto prop = player.find(picture("MiniGames/BreakOut/daoju1.png") | picture("MiniGames/BreakOut/daoju3.png"));
  return prop && ball.y > 60 ? prop->centre().x : ball.x;
}

// Keeps the balls up for a while, then lets them by.
void playBreakOut(Player& player) {
  constexpr int kKeepingFrames = 120 * kFramesPerSecond;
  const Query paddle = "MiniGames/BreakOut/hengtiao.png";
  const Query restingRocket =
      picture("MiniGames/BreakOut/daoju2.png").where([](const Seen& it) { return it.box.y < 15; });
  const float width = player.window(1, 1).x;

  Vec2 finger{player.waitFor(paddle).centre().x, 80};
  player.down(finger);
  for (int frame = 0; !isMiniGameOver(player); ++frame) {
    const std::vector<Seen> balls = player.findAll("MiniGames/BreakOut/qiu.png");
    float wanted = placeForPaddle(player, balls);
    if (frame > kKeepingFrames) wanted = wanted < width / 2 ? width : 0;
    const Seen now = player.waitFor(paddle);
    finger.x += std::clamp(wanted, 16 + now.box.width / 2, width - 16 - now.box.width / 2) - now.centre().x;
    player.move(finger);
    if (player.sees(restingRocket)) {
      player.down(player.window(0.1F, 0.5F), 1);
      player.up(1);
    }
  }
  player.up();
}

const ScreenTable screens{
    miniGame("MiniGameJumpLadderScene", 1, MiniGameJumpLadderScene::scene, playLadder),
    miniGame("MiniGameJumpScene", 2, MiniGameJumpScene::scene, playJump),
    miniGame("MiniGameBirdFlyScene", 3, MiniGameBirdFlyScene::scene, playBirdFly),
    miniGame("MiniGameBreakOutScene", 4, MiniGameBreakOutScene::scene, playBreakOut),
};

}  // namespace
}  // namespace sweetshop::drive
