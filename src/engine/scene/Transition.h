#pragma once

namespace engine {

// How one scene gives way to the next. The default is a cut.
struct Transition {
  enum class Kind { kCut, kSlideInFromLeft, kSlideInFromRight, kMoveInFromBottom, kFade, kCrossFade };

  Kind kind = Kind::kCut;
  float seconds = 0;
};

// The incoming scene pushes the outgoing one out of the window.
constexpr Transition slideInFromLeft(float seconds) { return {Transition::Kind::kSlideInFromLeft, seconds}; }
constexpr Transition slideInFromRight(float seconds) { return {Transition::Kind::kSlideInFromRight, seconds}; }
// The incoming scene rises over the outgoing one.
constexpr Transition moveInFromBottom(float seconds) { return {Transition::Kind::kMoveInFromBottom, seconds}; }
// Through black.
constexpr Transition fadeTransition(float seconds) { return {Transition::Kind::kFade, seconds}; }
constexpr Transition crossFade(float seconds) { return {Transition::Kind::kCrossFade, seconds}; }

}  // namespace engine
