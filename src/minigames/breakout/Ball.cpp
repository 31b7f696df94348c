/*
 * Moves a ball and turns its speed at walls, paddle and bricks; a lost ball is marked here and
 * removed by its owner.
 */
#include "minigames/breakout/Ball.h"

#include <algorithm>
#include <cmath>

#include "minigames/shell/PlayField.h"

namespace sweetshop::breakout {
namespace {

constexpr float kSpeed = 4;

}  // namespace

Vec2 Ball::randomLaunch() {
  // About 25 to 75 or 115 to 165 degrees, so a launch is never close to level or upright.
  const float leastDegrees = createRandomInt(0, 99) > 49 ? 115 : 25;
  const float angle = toRadians(randomWhole(leastDegrees, leastDegrees + 50));
  return Vec2{std::cos(angle), std::sin(angle)} * kSpeed;
}

void Ball::move(const Rect& court) {
  const Vec2 free = position + velocity;
  position = {std::clamp(free.x, court.x + size.width / 2, court.right() - size.width / 2),
              std::min(free.y, court.top() - size.height / 2)};
  // A clamped coordinate differs from the free one just when a wall was hit.
  if (position.x != free.x) velocity.x = -velocity.x;
  if (position.y != free.y) velocity.y = -velocity.y;
  if (position.y < court.y) lost = true;
}

void Ball::meetPaddle(const Rect& paddle) {
  if (!box().intersects(paddle)) return;
  if (position.y <= paddle.top()) {
    lost = true;
  } else if (velocity.y < 0) {
    velocity.y = -velocity.y;
    position.y += 0.1F * size.height;
  }
}

void Ball::bounceOffBrick(const Rect& brick) {
  // A centre above or below the brick means a hit from there; otherwise it came from the side.
  float& speed = position.y > brick.top() || position.y < brick.y ? velocity.y : velocity.x;
  speed = -speed;
}

}  // namespace sweetshop::breakout
