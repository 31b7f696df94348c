#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace engine {

class Node;

// Follows the fingers and hands their events to the nodes that take touches: the lower priority first, and at equal
// priority the latest registered. Nodes register through Node::setTouchEnabled.
//
// A finger that goes down is for what is seen on top there, and where nothing that takes taps is seen, for whatever
// holds it in its touch area, so that a near miss counts. So a node that would swallow it gives way when something
// else that takes taps is seen on top there: until that has refused it, or for good when that shares its touches or
// takes them all at once. What a layer over the whole window, or one that takes touches all at once, draws of its own
// takes nothing from a control, and neither gives way to the other of a node and what it holds.
class TouchDispatcher {
 public:
  // What is seen on top at a point: who takes touches for it, and what it is, that node itself or something it holds
  // and takes touches for (an item of a menu, a widget of a touch group, a medal on a scrolling wall).
  struct Seen {
    const Node* holder = nullptr;
    const Node* target = nullptr;
  };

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
  // Whether a finger that is down is held by the node.
  bool holdsAFinger(const Node* node) const;
  // Offers a finger that goes down here now to those who claim touches one by one, as a step would, and takes it
  // away again at once: each claimant hears onTouchLost. Answers the claimants in serving order. Whatever a claimant
  // does as a finger goes down, it has done.
  std::vector<Ref<Node>> probe(Vec2 location, const std::function<bool()>& isOpen);

  // What takes taps and is seen on top at this point of the window; none where nothing such shows, or under a
  // shade over the whole window. While a finger that goes down there is offered, what is seen nearest it, where two
  // touch areas that hold it overlap on a plain background.
  Seen seenAt(Vec2 location);
  // Of these, each taking touches for a touch area that holds the point, the one seen nearest it, a few points away
  // at most; null for none. Where touch areas overlap and nothing is seen, a tap is for the one nearer the finger.
  const Node* seenNearest(Vec2 location, std::span<const Node* const> candidates);
  // Whether a node whose touch area holds the point gives way there to what is seen on top.
  static bool givesWay(const Node& target, const Seen& seen);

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
  // Offers the finger to one node; true when the node swallowed it.
  bool offerTo(Node* node, Finger& finger, std::vector<Ref<Node>>* claimants);
  // What is seen at each point, in one look at the drawing.
  std::vector<Seen> seenAt(std::span<const Vec2> points);
  // Where nothing is seen at the point: of those who would swallow a finger there and whose touch areas overlap, the
  // one seen nearest it; none for fewer than two.
  Seen seenNearestOfOverlapping(Vec2 location);
  Seen targetShowing(const Node& drawn, Vec2 location) const;
  // A control that draws nothing of its own, laid in a picture, stands for what the picture shows in its area.
  const Node* controlLaidIn(const Node& picture, Vec2 location) const;
  bool mayReceive(const Handler& handler) const;
  bool holdsClaim(int finger, const Node* node) const;
  void dropClaim(int finger, const Node* node);
  Finger* findFinger(int id);

  std::vector<Handler> handlers_;  // In serving order.
  std::vector<Finger> fingers_;
  std::vector<Claim> claims_;
  std::vector<Event> queue_;
  std::uint64_t nextSerial_ = 0;
  // What is seen under the finger that is being offered, for those who ask while it is.
  std::optional<std::pair<Vec2, Seen>> seen_;
  // While one look at the drawing is read, whether each clear control asked about draws nothing.
  mutable std::unordered_map<const Node*, bool> drawsNothing_;

  // Scratch space of dispatch, kept so that a drag allocates nothing.
  std::vector<Event> events_;
  std::vector<Handler> audience_;
  std::vector<Ref<Node>> claimants_;
  std::vector<Touch> unswallowed_;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine
