// A node's actions, timers and update.

#include "engine/scene/NodeTask.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace engine {
namespace {

using Tasks = std::vector<Ref<NodeTask>>;

class RunningAction final : public NodeTask {
 public:
  RunningAction(Node& owner, ActionPtr action, int tag)
      : NodeTask(Phase::kAction, owner), action_(std::move(action)), tag_(tag) {}

  int tag() const { return tag_; }

 private:
  void advance(Node& owner) override {
    if (steps_ == 0) action_->start(owner, *this);
    // Computed from a whole count of steps, so rounding errors do not pile up. The count rises
    // before use: at 60 steps a second, the first step seeks to 1/60 and the thirtieth to 0.5.
    const double elapsed = static_cast<double>(++steps_) / kStepsPerSecond;
    const bool last = action_->isOverAt(elapsed);
    // The last step seeks to the exact length, so an action does not overshoot when its length
    // falls between two steps.
    action_->seek(last ? action_->seconds() : elapsed);
    if (last) end();
  }

  ActionPtr action_;
  int tag_;
  std::int64_t steps_ = 0;
};

class Update final : public NodeTask {
 public:
  explicit Update(Node& owner) : NodeTask(Phase::kUpdate, owner) {}

 private:
  void advance(Node& owner) override { owner.update(kStepSeconds); }
};

class Timer final : public NodeTask {
 public:
  Timer(Node& owner, std::string_view name, float interval, bool once, Callback callback)
      : NodeTask(Phase::kTimer, owner), name_(name), interval_(interval), once_(once), callback_(std::move(callback)) {}

  const std::string& name() const { return name_; }
  void setInterval(float interval) { interval_ = interval; }

 private:
  // At 60 steps a second, an interval of 0.025 fires on steps 2, 3, 5 and 6, which averages one
  // and a half steps. An interval shorter than a step fires once each step, since the carried time
  // is capped at one step.
  void advance(Node& /*owner*/) override {
    constexpr double kStep = 1.0 / kStepsPerSecond;
    constexpr double kTolerance = 1e-5;
    waited_ += kStep;
    // The tolerance lets a sum of steps that rounding left just short of the interval still count
    // as complete.
    if (waited_ < interval_ - kTolerance) return;
    // What is left of the step counts towards the next round, so the rate is right in the long run.
    waited_ = std::clamp(waited_ - interval_, 0.0, kStep);
    // Ended before the callback, so the callback can schedule the same name again and get a new
    // timer instead of finding this one.
    if (once_) end();
    callback_();
  }

  std::string name_;
  float interval_;
  bool once_;
  Callback callback_;
  double waited_ = 0;
};

// Ended tasks can stay in the list until the next sweep, so they are passed over here and count as
// absent.
template <class Kind, class Matches>
Kind* findTask(const Tasks& tasks, Matches matches) {
  for (NodeTask* task : tasks) {
    auto* candidate = task->isOver() ? nullptr : dynamic_cast<Kind*>(task);
    if (candidate && matches(*candidate)) return candidate;
  }
  return nullptr;
}

Timer* findTimer(const Tasks& tasks, std::string_view name) {
  return findTask<Timer>(tasks, [name](const Timer& timer) { return timer.name() == name; });
}

RunningAction* findAction(const Tasks& tasks, int tag) {
  return findTask<RunningAction>(tasks, [tag](const RunningAction& action) { return action.tag() == tag; });
}

Update* findUpdate(const Tasks& tasks) {
  return findTask<Update>(tasks, [](const Update&) { return true; });
}

// The scheduler holds an ended task to the end of its next step, so none is destroyed in the middle of its callback.
void endTasks(Tasks& tasks, Task::Phase phase) {
  for (NodeTask* task : tasks) {
    if (task->phase() == phase) task->end();
  }
  std::erase_if(tasks, [](const NodeTask* task) { return task->isOver(); });
}

}  // namespace

void Node::run(ActionPtr action, int tag) { addTask(new RunningAction(*this, std::move(action), tag)); }

// Several actions may share a tag. Each one ended drops out of the search, so the loop stops when
// none is left; with kNoTag it ends the untagged ones.
void Node::stopAction(int tag) {
  while (RunningAction* action = findAction(tasks_, tag)) action->end();
}

void Node::stopAllActions() { endTasks(tasks_, Task::Phase::kAction); }

bool Node::hasAction(int tag) const { return findAction(tasks_, tag) != nullptr; }

int Node::actionCount() const {
  return static_cast<int>(std::ranges::count_if(
      tasks_, [](const NodeTask* task) { return task->phase() == Task::Phase::kAction && !task->isOver(); }));
}

void Node::schedule(std::string_view name, float interval, Callback callback) {
  addTimer(name, interval, false, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, Callback callback) {
  addTimer(name, delay, true, std::move(callback));
}

void Node::unschedule(std::string_view name) {
  // Only ends the timer; its entry stays in the list until a later addTask() or endTasks() sweeps
  // it out.
  if (Timer* timer = findTimer(tasks_, name)) timer->end();
}

bool Node::isScheduled(std::string_view name) const { return findTimer(tasks_, name) != nullptr; }

void Node::unscheduleAll() {
  endTasks(tasks_, Task::Phase::kUpdate);
  endTasks(tasks_, Task::Phase::kTimer);
}

void Node::scheduleUpdate() {
  // Keeps a node to one update a step, however often this is called.
  if (!findUpdate(tasks_)) addTask(new Update(*this));
}

void Node::unscheduleUpdate() { endTasks(tasks_, Task::Phase::kUpdate); }

void Node::addTimer(std::string_view name, float interval, bool once, Callback callback) {
  if (Timer* pending = findTimer(tasks_, name)) {
    // The time already waited, the first callback and the once setting all stay. A timer that has
    // waited 2 seconds and is given an interval of 1 fires on its next step.
    pending->setInterval(interval);
  } else {
    addTask(new Timer(*this, name, interval, once, std::move(callback)));
  }
}

void Node::addTask(NodeTask* task) {
  // Sweeping before each addition keeps a node that keeps starting short actions from gathering
  // ended tasks.
  std::erase_if(tasks_, [](const NodeTask* each) { return each->isOver(); });
  tasks_.emplace_back(task);
  scheduler().add(task);
}

}  // namespace engine
