#pragma once

#include <limits>
#include <memory>

namespace engine {

class Node;
class Task;

// A change to a node over time. Actions.h makes the usual ones; Node::run plays them.
class Action {
 public:
  static constexpr double kEndless = std::numeric_limits<double>::infinity();

  explicit Action(double seconds) : seconds_(seconds > 0 ? seconds : 0) {}
  virtual ~Action() = default;

  double seconds() const { return seconds_; }

  // Begins, or begins again, on `target`, as part of the running `task`.
  void start(Node& target, const Task& task);

  // Shows the state `elapsed` seconds after the start. An easing may pass a time a little outside the duration.
  virtual void seek(double elapsed) = 0;

  // Whether the action is over at that time, forgiving the rounding of durations that were written as floats.
  bool isOverAt(double elapsed) const { return elapsed >= seconds_ - kTolerance; }

 protected:
  // Reads the state to begin from.
  virtual void onStart() {}

  Node& target() const { return *target_; }
  void startPart(Action& part) const { part.start(*target_, *task_); }
  // True once a callback has stopped the action that this one belongs to.
  bool wasStopped() const;

 private:
  static constexpr double kTolerance = 1e-5;

  double seconds_;
  Node* target_ = nullptr;
  const Task* task_ = nullptr;
};

using ActionPtr = std::unique_ptr<Action>;

// An action that depends only on how far along it is.
class IntervalAction : public Action {
 public:
  using Action::Action;

  void seek(double elapsed) final { update(seconds() > 0 ? static_cast<float>(elapsed / seconds()) : 1.0F); }

 protected:
  // `share` runs from 0 to exactly 1.
  virtual void update(float share) = 0;
};

}  // namespace engine
