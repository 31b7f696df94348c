#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Work that is done a little in every step of the game: a running action, a node's update, a timer.
class Task : public Object {
 public:
  // Within a step all actions run first, then all updates, then all timers.
  enum class Phase { kAction, kUpdate, kTimer };

  explicit Task(Phase phase) : phase_(phase) {}

  Phase phase() const { return phase_; }
  bool isOver() const { return over_; }
  void end() { over_ = true; }

  virtual void step() = 0;

 private:
  Phase phase_;
  bool over_ = false;
};

// Steps the tasks in the order they came. Game code reaches it through Node::run and Node::schedule.
class Scheduler {
 public:
  // A task added during a step begins with the next one.
  void add(Task* task);
  void step();
  // Lets go of the tasks that are over, as every step does.
  void dropEnded();

 private:
  std::array<std::vector<Ref<Task>>, 3> phases_;
};

Scheduler& scheduler();

}  // namespace engine
