#pragma once

#include "engine/Engine.h"

namespace sweetshop::fishing {

// A line with a hook. It swings from side to side until it is cast, runs out to the sea's edge or to a catch, and is
// reeled in. It stands at its parent's origin.
class FishingLine : public Node {
 public:
  static FishingLine* create(Vec2 top) { return make<FishingLine>(top); }

  explicit FishingLine(Vec2 top);

  // Only a swinging line can be cast.
  void cast();
  // One frame.
  void fishHookUpdate();

  // Whether the hook is out, free, and on this node.
  bool reaches(const Node& quarry) const;
  // A heavy catch comes in at a speed below 1.
  void reelIn(float speed);

  bool hasCatch() const { return hasCatch_; }
  const Node& hook() const { return *hook_; }

 private:
  enum class State { kSwinging, kCasting, kReeling };

  Sprite* line_;
  Sprite* hook_;
  float restHeight_ = 0;
  State state_ = State::kSwinging;
  float swing_ = 1;  // Degrees a frame.
  float reelSpeed_ = 1;
  bool hasCatch_ = false;
};

}  // namespace sweetshop::fishing
