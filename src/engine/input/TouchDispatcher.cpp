/*
 * Queues finger events and, on dispatch, cuts the queue into runs of one phase and delivers each
 * run. A finger that goes down is offered to the nodes that claim touches one by one, and their
 * claims decide who hears of its moves and its end. Touches that nobody swallowed go to the nodes
 * that take all at once. To learn what is on top, the stage is drawn into a probing target and the
 * hits are traced back to nodes. Handlers may change registrations and claims as they run, so the
 * delivery loops walk copies and check again before they call.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Control.h"

namespace engine {
namespace {

// Whether nothing of the node shows anywhere: a clear button, say.
bool drawsNothing(Node& node) {
  renderer().pushTarget({.size = windowSize(), .seeksInk = true});
  node.visit(renderer(), node.parent() ? node.parent()->worldTransform() : Affine{});
  renderer().popTarget();
  return !renderer().foundInk();
}

}  // namespace

void TouchDispatcher::add(Node* node) {
  if (isRegistered(node)) return;
  // Stopping at the first equal priority puts the newcomer ahead of its equals: with 0, 5, 5 in
  // the list, a new 5 goes in at index 1.
  const auto place = std::ranges::find_if(
      handlers_, [node](const Handler& other) { return other.node->touchPriority() >= node->touchPriority(); });
  // A node that leaves and comes back gets a new serial, so copies of its old entry no longer
  // match.
  handlers_.insert(place, {node, nextSerial_++});
}

void TouchDispatcher::remove(Node* node) {
  std::erase_if(handlers_, [node](const Handler& handler) { return handler.node == node; });
  // The claims are gone before the node hears of it, and it hears once even if it held several
  // fingers.
  if (std::erase_if(claims_, [node](const Claim& claim) { return claim.node == node; }) > 0) node->onTouchLost();
}

bool TouchDispatcher::holdsAFinger(const Node* node) const {
  return std::ranges::any_of(claims_, [node](const Claim& claim) { return claim.node == node; });
}

bool TouchDispatcher::isRegistered(const Node* node) const {
  return std::ranges::any_of(handlers_, [node](const Handler& handler) { return handler.node == node; });
}

void TouchDispatcher::enqueue(TouchPhase phase, int finger, Vec2 location) {
  const auto last = std::ranges::find(queue_.rbegin(), queue_.rend(), finger, &Event::finger);
  const bool queued = last != queue_.rend();
  // Only the finger's newest event may absorb a move, so a move never slips ahead of that finger's
  // own release or press.
  if (phase == TouchPhase::kMoved && queued && last->phase == TouchPhase::kMoved) {
    last->location = location;
    return;
  }
  // The queue is newer than fingers_, so it is asked first: with a release still queued, the
  // finger counts as up although fingers_ lists it. The comparison relies on kBegan and kMoved
  // coming first in the enum.
  const bool down = queued ? last->phase <= TouchPhase::kMoved : findFinger(finger) != nullptr;
  // A host that lost a finger's release must not strand whoever holds that finger.
  if (phase == TouchPhase::kBegan && down) queue_.push_back({TouchPhase::kCancelled, finger, location});
  queue_.push_back({phase, finger, location});
}

void TouchDispatcher::enqueueCancelOfAll() {
  // Fingers whose press is dropped here never go down; dispatchBatch skips whatever else is queued
  // for them, as it finds no such finger.
  std::erase_if(queue_, [](const Event& event) { return event.phase == TouchPhase::kBegan; });
  for (const Finger& finger : fingers_) enqueue(TouchPhase::kCancelled, finger.touch.id, finger.touch.location);
}

void TouchDispatcher::dispatch(const std::function<bool()>& isOpen) {
  // Events that a handler queues during delivery land in the other vector and wait for the next
  // dispatch, so the iterators here stay valid.
  events_.swap(queue_);
  for (auto first = events_.begin(); first != events_.end();) {
    // Began, began, moved, ended makes three batches, of 2, 1 and 1 events.
    const auto last =
        std::find_if(first, events_.end(), [&](const Event& event) { return event.phase != first->phase; });
    dispatchBatch({first, last}, isOpen);
    first = last;
  }
  events_.clear();
}

void TouchDispatcher::abandonFingers() {
  fingers_.clear();
  // The list is read afresh on each turn, because onTouchLost may change it.
  while (!claims_.empty()) {
    const Ref<Node> node = claims_.back().node;
    claims_.pop_back();
    node->onTouchLost();
  }
}

std::vector<Node*> TouchDispatcher::listeners() const {
  std::vector<Node*> nodes;
  for (const Handler& handler : handlers_) nodes.push_back(handler.node);
  return nodes;
}

std::vector<Ref<Node>> TouchDispatcher::probe(Vec2 location, const std::function<bool()>& isOpen) {
  // No host numbers a finger so.
  constexpr int kProbe = -1;
  audience_ = handlers_;
  // This finger never enters fingers_, so no later event can end its claims, and they have to be
  // taken out below.
  Finger finger{{kProbe, location, location, location}};
  std::vector<Ref<Node>> claimants;
  offer(finger, isOpen, &claimants);
  std::vector<Ref<Node>> holding;
  // All the probe's claims come out before anyone is told, since onTouchLost may itself change
  // claims_. A node whose claim has already gone is not told again.
  std::erase_if(claims_, [&](const Claim& claim) {
    if (claim.finger != kProbe) return false;
    holding.emplace_back(claim.node);
    return true;
  });
  for (Node* node : holding) node->onTouchLost();
  return claimants;
}

void TouchDispatcher::dispatchBatch(std::span<const Event> batch, const std::function<bool()>& isOpen) {
  const TouchPhase phase = batch.front().phase;
  // The audience is fixed for the batch: a node registered during it waits for the next one, and
  // one removed fails mayReceive.
  audience_ = handlers_;
  unswallowed_.clear();
  for (const Event& event : batch) {
    // A press refused here leaves no finger behind, so its moves and its release are skipped too.
    if (phase == TouchPhase::kBegan && isOpen()) {
      fingers_.push_back({{event.finger, event.location, event.location, event.location}});
    }
    Finger* finger = findFinger(event.finger);
    if (!finger) continue;

    if (phase == TouchPhase::kBegan) {
      offer(*finger, isOpen);
    } else {
      // A cancel keeps the old location, so after this line its delta is zero.
      finger->touch.previousLocation = finger->touch.location;
      if (phase != TouchPhase::kCancelled) finger->touch.location = event.location;
      follow(phase, finger->touch, isOpen);
    }
    // The flag set at the press lasts as long as the finger, which keeps a swallowed touch out of
    // every later broadcast as well.
    if (!finger->swallowed) unswallowed_.push_back(finger->touch);
    // This comes last, because erasing shifts the fingers behind it and ends the use of the
    // pointer. The touch to broadcast has been copied by then.
    if (phase >= TouchPhase::kEnded) fingers_.erase(fingers_.begin() + (finger - fingers_.data()));
  }
  if (!unswallowed_.empty()) broadcast(phase, isOpen);
}

void TouchDispatcher::offer(Finger& finger, const std::function<bool()>& isOpen, std::vector<Ref<Node>>* claimants) {
  const Vec2 location = finger.touch.location;
  std::optional<Seen> seen;
  std::vector<Ref<Node>> waiting;
  for (const Handler& handler : audience_) {
    if (!isOpen()) break;
    if (!mayReceive(handler) || handler.node->touchMode() == TouchMode::kAllAtOnce) continue;
    if (handler.node->touchMode() == TouchMode::kSwallow) {
      // Looking costs a drawing of the stage, so it waits for the first node that would swallow,
      // and the others reuse the result.
      if (!seen) {
        seen = seenAt(location);
        seen_.emplace(location, *seen);
        if (!seen->target) {
          seen = seenNearestOfOverlapping(location);
          seen_.emplace(location, *seen);
        }
      }
      const Node* target = handler.node->touchTargetAt(location);
      if (target && givesWay(*target, *seen)) {
        waiting.emplace_back(handler.node);
        continue;
      }
    }
    if (offerTo(handler.node, finger, claimants)) break;
  }
  // What is seen takes the touch: those who gave way to it get it only if it would not.
  const bool seenTakesIt = seen && seen->holder && seen->holder->touchMode() != TouchMode::kSwallow;
  // Time has passed since these nodes were set aside, so registration and input are checked again.
  // The Refs kept them alive, and the first to swallow ends the loop.
  for (Node* node : waiting) {
    if (seenTakesIt || finger.swallowed || !isOpen()) break;
    if (isRegistered(node) && !node->isInputBlocked()) offerTo(node, finger, claimants);
  }
  seen_.reset();
}

bool TouchDispatcher::offerTo(Node* node, Finger& finger, std::vector<Ref<Node>>* claimants) {
  const Ref<Node> held = node;
  if (!node->onTouchBegan(finger.touch)) return false;
  if (claimants) claimants->push_back(held);

  // The claim is entered only now, so a node that moved to another parent meanwhile still gets it.
  if (isRegistered(node)) {
    claims_.push_back({finger.touch.id, node});
  } else {
    // The node said yes but has left the dispatcher, so no later event would reach it; it is told
    // at once.
    node->onTouchLost();
  }
  // A sharing node has its claim but answers false, so that the offer goes on to the next handler.
  if (node->touchMode() != TouchMode::kSwallow) return false;
  finger.swallowed = true;
  return true;
}

TouchDispatcher::Seen TouchDispatcher::seenAt(Vec2 location) {
  // During an offer, the finger's exact location is answered from the stored result; other points
  // need a new drawing.
  if (seen_ && seen_->first == location) return seen_->second;
  return seenAt(std::span(&location, 1)).front();
}

std::vector<TouchDispatcher::Seen> TouchDispatcher::seenAt(std::span<const Vec2> points) {
  renderer().pushTarget({.size = windowSize(), .probeAt = {points.begin(), points.end()}});
  stage().draw(renderer());
  renderer().popTarget();
  // A copy: what follows may probe again.
  const std::vector<Renderer::ProbeHit> hits = renderer().probeHits();
  std::vector<Seen> seen(points.size());
  std::vector<bool> decided(points.size());
  // The answers hold for one drawing only, as a control may look different in the next.
  drawsNothing_.clear();
  // Hits are read from the last back, and the first that settles a point makes the rest for that
  // point count for nothing.
  for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
    const auto* drawn = static_cast<const Node*>(hit->drawer);
    if (!drawn || decided[hit->point]) continue;
    // A shade hides what is under it, and a picture less than half opaque lets it show through.
    if (hit->coloured && drawn->coversWindow()) {
      // Decided with an empty Seen, so nothing beneath can be found at this point.
      decided[hit->point] = true;
    } else if (hit->opaque) {
      // An opaque picture settles the point even when nobody takes taps for it, and so hides a
      // button below.
      seen[hit->point] = targetShowing(*drawn, points[hit->point]);
      decided[hit->point] = true;
    }
  }
  return seen;
}

const Node* TouchDispatcher::seenNearest(Vec2 location, std::span<const Node* const> candidates) {
  // Rings a point apart, out to a few points, each looked at in so many directions.
  constexpr int kRings = 10;
  constexpr int kDirections = 16;
  std::vector<Vec2> around;
  for (int ring = 1; ring <= kRings; ++ring) {
    for (int direction = 0; direction < kDirections; ++direction) {
      // Direction 4 of 16 is a quarter turn, so on ring 3 it looks at the location plus (0, 3).
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(direction) / kDirections;
      around.push_back(location + Vec2{std::cos(angle), std::sin(angle)} * static_cast<float>(ring));
    }
  }
  // All 160 points share one drawing. The answers keep the order of the points, inner ring first,
  // so the first match is on the nearest ring.
  for (const Seen& seen : seenAt(around)) {
    if (!seen.target) continue;
    const auto nearest =
        std::ranges::find_if(candidates, [&](const Node* candidate) { return seen.target->isOrIsIn(*candidate); });
    if (nearest != candidates.end()) return *nearest;
  }
  return nullptr;
}

TouchDispatcher::Seen TouchDispatcher::seenNearestOfOverlapping(Vec2 location) {
  std::vector<const Node*> targets;
  std::vector<const Node*> holders;
  for (const Handler& handler : audience_) {
    if (!mayReceive(handler) || handler.node->touchMode() != TouchMode::kSwallow || handler.node->coversWindow()) {
      continue;
    }
    // A control knows its touch area; of anything else, its box.
    const Node* target = handler.node->touchTargetAt(location);
    // A target named by two handlers counts once, for the handler served first.
    if (!target || target->coversWindow() || std::ranges::find(targets, target) != targets.end() ||
        (!dynamic_cast<const Control*>(target) && !target->covers(location))) {
      continue;
    }
    targets.push_back(target);
    holders.push_back(handler.node);
  }
  // With fewer than two there is no contest; the empty answer makes nobody give way, and serving
  // order decides.
  if (targets.size() < 2) return {};
  const Node* nearest = seenNearest(location, targets);
  if (!nearest) return {};
  // Both lists grow together, so a target's index also finds its holder.
  return {holders[std::ranges::find(targets, nearest) - targets.begin()], nearest};
}

TouchDispatcher::Seen TouchDispatcher::targetShowing(const Node& drawn, Vec2 location) const {
  // Climbs from the drawn node through its parents until one of them, or a clear control laid in
  // it, takes touches for the picture.
  for (const Node* holder = &drawn; holder; holder = holder->parent()) {
    const auto handler = std::ranges::find(handlers_, holder, &Handler::node);
    const Node* target = nullptr;
    if (handler != handlers_.end() && mayReceive(*handler)) {
      target = holder->touchTargetShowing(drawn);
      // A layer over the whole window, and one that takes touches all at once, take nothing from a control by their
      // own pictures, only by what they hold and name.
      if (target == holder && (holder->coversWindow() || holder->touchMode() == TouchMode::kAllAtOnce))
        target = nullptr;
    }
    if (!target) {
      const Node* laid = controlLaidIn(*holder, location);
      if (!laid) continue;
      target = laid;
      holder = laid;
    }
    const auto* control = dynamic_cast<const Control*>(target);
    // A disabled or hidden target ends the climb with nothing seen, instead of passing the tap on
    // to a parent.
    if ((control && !control->isEnabled()) || !target->isShown()) return {};
    return {holder, target};
  }
  return {};
}

const Node* TouchDispatcher::controlLaidIn(const Node& picture, Vec2 location) const {
  const auto& children = picture.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    const auto* control = dynamic_cast<const Control*>(child->get());
    if (!control || !control->isVisible() || !control->covers(location) || control->coversWindow()) {
      continue;
    }
    const auto handler = std::ranges::find(handlers_, control, &Handler::node);
    if (handler == handlers_.end() || !mayReceive(*handler)) continue;
    // Finding out takes a drawing of the control, so each is drawn at most once per look, however
    // many points ask.
    const auto [known, isNew] = drawsNothing_.try_emplace(control, false);
    if (isNew) known->second = drawsNothing(*handler->node);
    // A control that does draw is found by its own pictures, so only a clear one is answered here.
    if (known->second) return control;
  }
  return nullptr;
}

bool TouchDispatcher::givesWay(const Node& target, const Seen& seen) {
  // The null check has to come first, as the later terms dereference the seen target.
  return seen.target && !target.coversWindow() && !target.isOrIsIn(*seen.target) && !seen.target->isOrIsIn(target);
}

void TouchDispatcher::follow(TouchPhase phase, const Touch& touch, const std::function<bool()>& isOpen) {
  for (const Claim& claim : claims_) {
    if (claim.finger == touch.id) claimants_.emplace_back(claim.node);
  }
  for (Node* node : claimants_) {
    // A handler called earlier in this loop may have ended this node's claim.
    if (!holdsClaim(touch.id, node)) continue;
    const bool reachable = isOpen() && !node->isInputBlocked();
    // The claim goes before the call, so a node that hears the end no longer holds the finger.
    // Only a move that can be delivered keeps it.
    if (!reachable || phase != TouchPhase::kMoved) dropClaim(touch.id, node);

    if (!reachable) {
      node->onTouchLost();
    } else if (phase == TouchPhase::kMoved) {
      node->onTouchMoved(touch);
    } else if (phase == TouchPhase::kEnded) {
      node->onTouchEnded(touch);
    } else {
      node->onTouchCancelled(touch);
    }
  }
  claimants_.clear();
}

void TouchDispatcher::broadcast(TouchPhase phase, const std::function<bool()>& isOpen) {
  // Indexed by TouchPhase, so the order must match the enum: kEnded is 2 and picks onTouchesEnded.
  static constexpr std::array kOperations{&Node::onTouchesBegan, &Node::onTouchesMoved, &Node::onTouchesEnded,
                                          &Node::onTouchesCancelled};
  for (const Handler& handler : audience_) {
    if (!isOpen()) return;
    if (!mayReceive(handler) || handler.node->touchMode() != TouchMode::kAllAtOnce) continue;
    const Ref<Node> node = handler.node;
    std::invoke(kOperations[static_cast<size_t>(phase)], *node, unswallowed_);
  }
}

// The serial proves that the registration still stands, and with it that the node is alive.
bool TouchDispatcher::mayReceive(const Handler& handler) const {
  // The serial is looked up first because the node pointer in a copied handler may dangle; the
  // second test runs only once the entry is found.
  return std::ranges::find(handlers_, handler.serial, &Handler::serial) != handlers_.end() &&
         !handler.node->isInputBlocked();
}

bool TouchDispatcher::holdsClaim(int finger, const Node* node) const {
  return std::ranges::any_of(claims_, [&](const Claim& claim) { return claim.finger == finger && claim.node == node; });
}

void TouchDispatcher::dropClaim(int finger, const Node* node) {
  // Finger and node must both match, since one node may hold several fingers and one finger may
  // have several claimants.
  std::erase_if(claims_, [&](const Claim& claim) { return claim.finger == finger && claim.node == node; });
}

TouchDispatcher::Finger* TouchDispatcher::findFinger(int id) {
  const auto found = std::ranges::find_if(fingers_, [id](const Finger& finger) { return finger.touch.id == id; });
  // The pointer leads into fingers_ and holds only until that vector grows or erases.
  return found == fingers_.end() ? nullptr : &*found;
}

TouchDispatcher& touchDispatcher() { return immortal<TouchDispatcher>(); }

}  // namespace engine
