#pragma once

#include <vector>

#include "minigames/jump/Jumper.h"

namespace sweetshop::jump {

// A sweet that pushes the jumper up, or a cloud behind it.
struct GameElement {
  int id = 0;
  int picture = 0;
  Vec2 position;
};

// The jumper's climb through a sky that fills ahead of it.
class JumpRules {
 public:
  struct Sizes {
    Size body;
    Size element;
    float cloudHeight = 0;
  };
  // What happened in a frame.
  struct Events {
    bool bounced = false;
    bool touchedElement = false;
  };

  explicit JumpRules(const Sizes& sizes);

  void start() { jumper_.start(); }
  // One frame, at that tilt of the device.
  Events step(double tilt);

  const Jumper& jumper() const { return jumper_; }
  const std::vector<GameElement>& elements() const { return elements_; }
  const std::vector<GameElement>& clouds() const { return clouds_; }
  bool isOver() const { return jumper_.hasFallen(); }
  // Twice the greatest height.
  int score() const { return score_; }

 private:
  bool needsPattern() const;
  void addPattern();
  void addClouds();
  bool collectElements();
  void moveClouds();

  Sizes sizes_;
  Jumper jumper_;
  std::vector<GameElement> elements_;
  std::vector<GameElement> clouds_;
  float nextPatternHeight_ = kMiniGameSizeDevice.height / 2;
  int elementsMade_ = 0;
  int score_ = 0;
};

}  // namespace sweetshop::jump
