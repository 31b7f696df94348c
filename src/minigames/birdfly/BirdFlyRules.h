#pragma once

#include <vector>

#include "minigames/birdfly/Bird.h"
#include "minigames/shell/MiniGameClock.h"

namespace sweetshop::birdfly {

inline constexpr int kStartSeconds = 20;
// Where the bird stays, as a share of the window's width.
inline constexpr float kBirdAcross = 0.25F;

// Something in the bird's way.
struct BirdFlyElement {
  enum class Kind { kHeart, kWhiteBalloon, kBlackBalloon, kDarkCloud };

  int id = 0;
  Kind kind = Kind::kHeart;
  Vec2 position;
  float risingSpeed = 0;

  bool isBalloon() const { return kind == Kind::kWhiteBalloon || kind == Kind::kBlackBalloon; }
};

// What a group is made of that far into the flight, for a draw from 1 to 99.
BirdFlyElement::Kind groupKind(float distance, int draw);

// The bird's flight, what it meets, and the clock.
class BirdFlyRules {
 public:
  struct Sizes {
    float windowHeight = 0;
    Size body;
    Size heart;
    Size balloon;
    Size darkCloud;
  };

  explicit BirdFlyRules(const Sizes& sizes);

  void start();
  void setHolding(bool holding) { bird_.setHolding(holding); }
  // One frame. Answers what the bird ran into.
  std::vector<BirdFlyElement> step();

  const Bird& bird() const { return bird_; }
  const std::vector<BirdFlyElement>& elements() const { return elements_; }
  // How far the window has moved to the right.
  float scroll() const { return bird_.position().x - kBirdAcross * kMiniGameSizeDevice.width; }
  bool isFlying() const { return bird_.state() == Bird::State::kFlying; }
  bool isOver() const { return bird_.state() == Bird::State::kDown; }
  int score() const { return score_; }
  int secondsLeft() const { return clock_.secondsLeft(); }

 private:
  float distance() const { return bird_.position().x - startOffset_; }
  float ceiling() const;
  Size sizeOf(BirdFlyElement::Kind kind) const;
  void addGroup();
  float randomHeight(BirdFlyElement::Kind kind) const;
  std::vector<BirdFlyElement> stepElements();
  bool touchesBird(const BirdFlyElement& element) const;
  void meet(BirdFlyElement::Kind kind);

  Sizes sizes_;
  Bird bird_;
  std::vector<BirdFlyElement> elements_;
  MiniGameClock clock_{kStartSeconds};
  float startOffset_ = 0;
  float nextGroupX_ = 400;
  int elementsMade_ = 0;
  int score_ = 0;
};

}  // namespace sweetshop::birdfly
