#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace engine {

class Node;

// Follows the fingers and hands their events to the nodes that take touches: the lower priority first, and at equal
// priority the latest registered. Nodes register through Node::setTouchEnabled.
class TouchDispatcher {
 public:
  void add(Node* node);
  void remove(Node* node);
  bool isRegistered(const Node* node) const;

  // Keeps a host's event for the next step. Moves of one finger within a step become one.
  void enqueue(TouchPhase phase, int finger, Vec2 location);
  // Queues a cancel for every finger that is down.
  void enqueueCancelOfAll();

  // Delivers the queue. `isOpen` is asked before each handler, since any of them may ask for a change of scene.
  void dispatch(const std::function<bool()>& isOpen);

  // Forgets the fingers that are down; those who claimed them hear onTouchLost.
  void abandonFingers();

  // For tools that look at where a touch goes. The nodes that take touches, in serving order.
  std::vector<Node*> listeners() const;
  // Offers a finger that goes down here now to those who claim touches one by one, as a step would, and takes it
  // away again at once: each claimant hears onTouchLost. Answers the claimants in serving order. Whatever a claimant
  // does as a finger goes down, it has done.
  std::vector<Ref<Node>> probe(Vec2 location, const std::function<bool()>& isOpen);

 private:
  struct Event {
    TouchPhase phase;
    int finger;
    Vec2 location;
  };
  struct Handler {
    Node* node;
    std::uint64_t serial;
  };
  struct Finger {
    Touch touch;
    bool swallowed = false;
  };
  struct Claim {
    int finger;
    Node* node;
  };

  void dispatchBatch(std::span<const Event> batch, const std::function<bool()>& isOpen);
  // Each claimant joins `claimants`, if given, even one that has left again by the time the offer ends.
  void offer(Finger& finger, const std::function<bool()>& isOpen, std::vector<Ref<Node>>* claimants = nullptr);
  void follow(TouchPhase phase, const Touch& touch, const std::function<bool()>& isOpen);
  void broadcast(TouchPhase phase, const std::function<bool()>& isOpen);
  bool mayReceive(const Handler& handler) const;
  bool holdsClaim(int finger, const Node* node) const;
  void dropClaim(int finger, const Node* node);
  Finger* findFinger(int id);

  std::vector<Handler> handlers_;  // In serving order.
  std::vector<Finger> fingers_;
  std::vector<Claim> claims_;
  std::vector<Event> queue_;
  std::uint64_t nextSerial_ = 0;

  // Scratch space of dispatch, kept so that a drag allocates nothing.
  std::vector<Event> events_;
  std::vector<Handler> audience_;
  std::vector<Ref<Node>> claimants_;
  std::vector<Touch> unswallowed_;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine
