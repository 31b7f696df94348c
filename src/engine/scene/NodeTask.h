#pragma once

#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {

// A task that belongs to a node: it waits while the node is not running, and the node ends it before it dies.
class NodeTask : public Task {
 public:
  NodeTask(Phase phase, Node& owner) : Task(phase), owner_(owner) {}

  void step() final {
    if (!owner_.isRunning() || owner_.isPaused()) return;
    const Ref<Node> alive = &owner_;
    advance(owner_);
  }

 private:
  virtual void advance(Node& owner) = 0;

  Node& owner_;
};

}  // namespace engine
