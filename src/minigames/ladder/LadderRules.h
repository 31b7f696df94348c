#pragma once

#include <deque>

#include "engine/Engine.h"
#include "minigames/shell/MiniGameClock.h"

namespace sweetshop::ladder {

inline constexpr int kGameSeconds = 45;
// From one step of the stair to the next.
inline constexpr Vec2 kStride{62, 44};

// A cloud of the stair and what lies on it.
struct Step {
  static constexpr int kPlain = 0;
  static constexpr int kTreats = 10;  // They are the types from 1.
  static constexpr int kBomb = 11;

  int type = kPlain;
  Vec2 position;  // Once the stair is at rest.

  bool isBomb() const { return type == kBomb; }
};

// In percent, after that many steps without one.
int bombChance(int safeSteps);

// How far a new decoration starts from its usual place, for two random numbers.
Vec2 decorationScatter(int first, int second);

// The stair of clouds, the hops up it and the clock.
class LadderRules {
 public:
  enum class Hop {
    kRefused,
    kFigureMoves,  // The first one.
    kStairMoves,   // The figure hops on the spot; as many steps as it takes are added at the top.
  };

  explicit LadderRules(float cloudWidth);

  // Takes off for one step or two.
  Hop hop(int steps);
  // Ends the hop. After a safe one, steps that have left the window are dropped from the bottom.
  void land();
  // One frame of play.
  void tick();

  // Lowest first.
  const std::deque<Step>& stair() const { return stair_; }
  // Of the step that the figure stands on, or is hopping to.
  int figureIndex() const { return figureIndex_; }
  bool hasHitBomb() const { return bombHit_; }
  bool isOver() const;
  int score() const { return score_; }
  int secondsLeft() const { return clock_.secondsLeft(); }

 private:
  void addStep(bool bomb);

  std::deque<Step> stair_;
  MiniGameClock clock_{kGameSeconds};
  int figureIndex_ = 0;
  int stepsInTheAir_ = 0;
  int safeSteps_ = 0;
  int score_ = 0;
  int framesSinceHit_ = 0;
  bool firstHopPending_ = true;
  bool bombHit_ = false;
};

}  // namespace sweetshop::ladder
