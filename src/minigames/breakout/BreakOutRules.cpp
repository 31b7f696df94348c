/*
 * Holds a whole game of breakout and moves it one frame per step. Balls meet the paddle and fly,
 * then the bricks are checked for a hit by a ball or a rocket, which scores a point and, for a
 * ball, may drop a prop, and last the props fall or fly. A caught prop becomes another ball or a
 * rocket that rests on the paddle until a high touch fires it. The game is over when the balls or
 * the bricks run out.
 */
#include "minigames/breakout/BreakOutRules.h"

#include <algorithm>

#include "minigames/breakout/BrickField.h"
#include "minigames/shell/PlayField.h"

namespace sweetshop::breakout {
namespace {

constexpr float kWidth = kMiniGameSizeDevice.width;
constexpr float kHeight = kMiniGameSizeDevice.height;

constexpr float kRowsWithoutProps = 6;
constexpr float kPropSpeed = -1.5F;
constexpr float kRocketSpeed = 2;
constexpr float kFiringLine = 0.3F * kHeight;

}  // namespace

BreakOutRules::BreakOutRules(const Sizes& sizes) : sizes_(sizes) {
  // The order matters: the paddle stands on the court's floor, the ball starts on the paddle, and
  // the bricks hang from the court's top.
  const float width = BrickField::kColumns * sizes.brick.width;
  const float floor = sizes.wallThickness;
  court_ = {(kWidth - width) / 2, floor, width, sizes.windowHeight - kHudHeight - floor};
  paddle_ = Rect::of({(kWidth - sizes.paddle.width) / 2, floor}, sizes.paddle);
  AddBallToScene();
  InitBrickMatrix();
}

void BreakOutRules::InitBrickMatrix() {
  const BrickField field;
  const int layout = createRandomInt(0, BrickField::kLayoutCount - 1);
  for (int row = 0; row < BrickField::kRows; ++row) {
    for (int column = 0; column < BrickField::kColumns; ++column) {
      if (!BrickField::isExistBrick(layout, row, column)) continue;
      // Row 0, column 0 has its centre half a brick in and a whole brick down, leaving half a
      // brick free above.
      const Vec2 offset = sizes_.brick.at(static_cast<float>(column) + 0.5F, -static_cast<float>(row + 1));
      bricks_.push_back({thingsMade_++, field.getColorMatrixId(layout, row, column), court_.at(kTopLeft) + offset});
    }
  }
}

void BreakOutRules::AddBallToScene() {
  balls_.push_back({.id = thingsMade_++,
                    .size = sizes_.ball,
                    .position = paddle_.at(kTopCentre) + sizes_.ball.at(0, 0.6F),
                    .velocity = Ball::randomLaunch()});
}

void BreakOutRules::touch(Vec2 location) {
  if (location.y <= kFiringLine) return;
  for (PropElement& prop : props_) {
    if (prop.kind == PropKind::kRocket) prop.speed = kRocketSpeed;
  }
}

void BreakOutRules::movePaddle(float shift) {
  paddle_.x = std::clamp(paddle_.x + shift, court_.x, court_.right() - paddle_.width);
}

void BreakOutRules::step() {
  if (isOver()) return;
  stepBalls();
  // breaks also bounces the ball and may drop a prop, so a brick must be asked just once a frame.
  score_ += static_cast<int>(std::erase_if(bricks_, [this](const Brick& brick) { return breaks(brick); }));
  // With no ball left the props stand still, as a prop caught now could bring a ball into a lost
  // game.
  if (!balls_.empty()) stepProps();
}

void BreakOutRules::stepBalls() {
  for (Ball& ball : balls_) {
    ball.meetPaddle(paddle_);
    ball.move(court_);
  }
  std::erase_if(balls_, [](const Ball& ball) { return ball.lost; });
}

bool BreakOutRules::breaks(const Brick& brick) {
  const Rect box = Rect::around(brick.position, sizes_.brick);
  for (Ball& ball : balls_) {
    if (!ball.box().intersects(box)) continue;
    ball.bounceOffBrick(box);
    dropProp(brick.position);
    return true;
  }
  return std::ranges::any_of(props_, [&](const PropElement& prop) {
    // Props fall at -1.5 and a waiting rocket has 0, so this finds rockets in flight, which go on
    // through the bricks.
    return prop.speed > 0 && Rect::around(prop.position, sizes_.rocket).intersects(box);
  });
}

void BreakOutRules::dropProp(Vec2 place) {
  // Counted from 0, row 4 lies 5 brick heights below the top and drops nothing; row 6, at 7, may.
  if (place.y >= court_.top() - kRowsWithoutProps * sizes_.brick.height) return;
  if (const auto kind = supply_.drop(createRandomInt(0, 99)))
    props_.push_back({thingsMade_++, *kind, place, kPropSpeed});
}

void BreakOutRules::stepProps() {
  for (auto prop = props_.begin(); prop != props_.end();) {
    const bool gone = prop->kind == PropKind::kRocket ? stepRocket(*prop) : stepFallingProp(*prop);
    if (gone) supply_.release(prop->kind);
    prop = gone ? props_.erase(prop) : prop + 1;
  }
}

bool BreakOutRules::stepFallingProp(PropElement& prop) {
  const bool withinReach = prop.position.y > 0.8F * paddle_.height;
  prop.position.y += prop.speed;
  if (!withinReach || !Rect::around(prop.position, sizes_.prop).intersects(paddle_)) return false;

  if (prop.kind == PropKind::kExtraBall) {
    AddBallToScene();
    return true;
  }
  // The same entry lives on as a new thing with speed 0, so it is not reported gone.
  prop = {thingsMade_++, PropKind::kRocket, {paddle_.centre().x, paddle_.height + sizes_.rocket.height / 2}};
  return false;
}

bool BreakOutRules::stepRocket(PropElement& rocket) {
  if (rocket.speed == 0) rocket.position.x = paddle_.centre().x;
  rocket.position.y += rocket.speed;
  return rocket.position.y > court_.top() + 0.1F * kHeight;
}

}  // namespace sweetshop::breakout
