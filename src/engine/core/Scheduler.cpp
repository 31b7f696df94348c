/*
 * Steps the tasks phase by phase, then lets go of those that are over.
 */
#include "engine/core/Scheduler.h"

namespace engine {

void Scheduler::add(Task* task) { phases_[static_cast<size_t>(task->phase())].emplace_back(task); }

void Scheduler::step() {
  // Counted before any task runs: if one of 2 actions adds a third, the loop still stops at 2.
  const std::array due{phases_[0].size(), phases_[1].size(), phases_[2].size()};
  for (size_t phase = 0; phase < phases_.size(); ++phase) {
    for (size_t index = 0; index < due[phase]; ++index) {
      Task* task = phases_[phase][index];
      if (!task->isOver()) task->step();
    }
  }
  dropEnded();
}

void Scheduler::dropEnded() {
  for (auto& tasks : phases_) std::erase_if(tasks, [](const Ref<Task>& task) { return task->isOver(); });
}

Scheduler& scheduler() { return immortal<Scheduler>(); }

}  // namespace engine
