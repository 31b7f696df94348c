#pragma once

#include <vector>

#include "minigames/breakout/Ball.h"
#include "minigames/breakout/PropSupply.h"

namespace sweetshop::breakout {

struct Brick {
  int id = 0;
  int colour = 0;
  Vec2 position;
};

// A prop on its way down, or the rocket.
struct PropElement {
  int id = 0;
  PropKind kind = PropKind::kExtraBall;
  Vec2 position;
  float speed = 0;  // Upward. A rocket at rest rides on the paddle.
};

// The paddle, the balls, the bricks and the props.
class BreakOutRules {
 public:
  struct Sizes {
    float windowHeight = 0;
    float wallThickness = 0;
    Size brick;
    Size paddle;
    Size ball;
    Size prop;
    Size rocket;
  };

  explicit BreakOutRules(const Sizes& sizes);

  // A finger has come down there: high enough, it fires the rocket.
  void touch(Vec2 location);
  void movePaddle(float shift);
  // One frame.
  void step();

  // Where the balls fly.
  const Rect& court() const { return court_; }
  const Rect& paddle() const { return paddle_; }
  const std::vector<Ball>& balls() const { return balls_; }
  const std::vector<Brick>& bricks() const { return bricks_; }
  const std::vector<PropElement>& props() const { return props_; }
  bool isOver() const { return balls_.empty() || bricks_.empty(); }
  int score() const { return score_; }

 private:
  void InitBrickMatrix();
  void AddBallToScene();
  void stepBalls();
  // These answer whether the thing is gone.
  bool breaks(const Brick& brick);
  bool stepFallingProp(PropElement& prop);
  bool stepRocket(PropElement& rocket);
  void stepProps();
  void dropProp(Vec2 place);

  Sizes sizes_;
  Rect court_;
  Rect paddle_;
  std::vector<Ball> balls_;
  std::vector<Brick> bricks_;
  std::vector<PropElement> props_;
  PropSupply supply_;
  int thingsMade_ = 0;
  int score_ = 0;
};

}  // namespace sweetshop::breakout
