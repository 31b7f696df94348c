/*
 * Binds an action to its node and task before onStart, which may use both.
 */
#include "engine/actions/Action.h"

#include "engine/core/Scheduler.h"

namespace engine {

void Action::start(Node& target, const Task& task) {
  target_ = &target;
  task_ = &task;
  onStart();
}

bool Action::wasStopped() const { return task_->isOver(); }

}  // namespace engine
