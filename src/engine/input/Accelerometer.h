#pragma once

#include <optional>

#include "engine/input/Input.h"

namespace engine {

class Node;

// Hands the latest reading to one receiver, once a step. Nodes take that role through Node::setTiltEnabled.
class Accelerometer {
 public:
  void setReading(Acceleration reading) { reading_ = reading; }

  Node* receiver() const { return receiver_; }
  void setReceiver(Node* node) { receiver_ = node; }

  void dispatch();

 private:
  std::optional<Acceleration> reading_;
  Node* receiver_ = nullptr;
};

Accelerometer& accelerometer();

}  // namespace engine
