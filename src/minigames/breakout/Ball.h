#pragma once

#include "engine/Engine.h"

namespace sweetshop::breakout {

// A ball and its bounces, in points a frame.
struct Ball {
  int id = 0;
  Size size;
  Vec2 position;
  Vec2 velocity;
  bool lost = false;

  // Upward, to the left or to the right.
  static Vec2 randomLaunch();

  Rect box() const { return Rect::around(position, size); }

  // One frame. It bounces off the court's top and sides, and is lost at its bottom.
  void move(const Rect& court);
  // The paddle's top sends it up, and the paddle's side loses it.
  void meetPaddle(const Rect& paddle);
  void bounceOffBrick(const Rect& brick);
};

}  // namespace sweetshop::breakout
