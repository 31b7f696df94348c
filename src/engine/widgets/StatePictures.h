#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace engine {

enum class ControlState { kNormal, kPressed, kSelected, kDisabled };

// The looks of a button or a menu item: a child of it for each state, of which one shows at a time. They are the first
// children of depth 0, so whatever else is put on their owner covers them.
class StatePictures {
 public:
  explicit StatePictures(Node& owner) : owner_(owner) {}

  Node* of(ControlState state) const { return pictures_[static_cast<size_t>(state)]; }
  // Null takes the state's picture away.
  void set(ControlState state, Node* picture);
  // A state with no picture shows the normal one.
  void show(ControlState state);

  template <class Visit>
  void forEach(Visit visit) const {
    for (Node* picture : pictures_) {
      if (picture) visit(*picture);
    }
  }

 private:
  Node& owner_;
  std::array<Ref<Node>, 4> pictures_;
  ControlState shown_ = ControlState::kNormal;
};

}  // namespace engine
