#pragma once

#include <map>

#include "engine/Engine.h"

namespace sweetshop {

// Shows the things that a game's rules keep, each of which has an `id` and a `position`, as one node each.
class ThingNodes {
 public:
  // Moves every node to its thing and removes those whose thing is gone. `add(thing)` places the node of a new one.
  template <class Things, class Add>
  void show(const Things& things, Add add) {
    Nodes shown;
    for (const auto& thing : things) {
      const auto known = nodes_.find(thing.id);
      const auto entry = known == nodes_.end() ? shown.emplace(thing.id, add(thing)).first
                                               : shown.insert(nodes_.extract(known)).position;
      entry->second->setPosition(thing.position);
    }
    for (const auto& [id, node] : nodes_) node->removeFromParent();
    nodes_ = std::move(shown);
  }

 private:
  using Nodes = std::map<int, Ref<Node>>;

  Nodes nodes_;
};

}  // namespace sweetshop
