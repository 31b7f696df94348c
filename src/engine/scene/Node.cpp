/*
 * Keeps the scene tree and carries the walks over it: entering, leaving, drawing, and asking
 * ancestors about place, visibility and input. Setters of place and shape only mark the matrix
 * stale, and transform() rebuilds it when next asked. A parent owns its children through
 * references while a child holds a plain pointer back, so the two are changed together. Entering
 * and leaving flip their flag before a hook runs, and touch and tilt registration follows that
 * flag.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Notifications.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NodeTask.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

int liveNodes = 0;

// Clears the receiver only if it is still this node, so a node that leaves does not cut off one
// that took over later.
void giveUpAccelerometer(const Node* node) {
  if (accelerometer().receiver() == node) accelerometer().setReceiver(nullptr);
}

}  // namespace

Node::Node() { ++liveNodes; }

Node::~Node() {
  --liveNodes;
  // The scheduler may still hold these tasks, and each has a plain reference to this node, so they
  // must be ended here.
  for (NodeTask* task : tasks_) task->end();
  // A child that someone else holds outlives this node and must not keep a dangling parent.
  for (Node* child : children_) child->parent_ = nullptr;
  if (observing_) notifications().forgetAll(this);
  if (running_ && touchEnabled_) touchDispatcher().remove(this);
  giveUpAccelerometer(this);
}

int Node::liveCount() { return liveNodes; }

void Node::setPosition(Vec2 position) {
  position_ = position;
  transformStale_ = true;
}

void Node::setSize(Size size) {
  size_ = size;
  transformStale_ = true;
}

void Node::setAnchor(Vec2 anchor) {
  anchor_ = anchor;
  transformStale_ = true;
}

void Node::setPositionedByAnchor(bool byAnchor) {
  positionedByAnchor_ = byAnchor;
  transformStale_ = true;
}

void Node::setScale(float x, float y) {
  scale_ = {x, y};
  transformStale_ = true;
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  transformStale_ = true;
}

void Node::setSkew(Vec2 degrees) {
  skew_ = degrees;
  transformStale_ = true;
}

// Maps the pivot to the origin, then turns and scales about it. For size 100 by 50, a centre
// anchor and position (10, 20), the pivot is (50, 25). Positioned by the corner, the origin is
// (60, 45), so without turn or scale the lower-left corner lands on (10, 20); positioned by the
// anchor, the centre does.
const Affine& Node::transform() const {
  if (!std::exchange(transformStale_, false)) return transform_;

  const Vec2 pivot = size_.at(anchor_);
  const Vec2 origin = positionedByAnchor_ ? position_ : position_ + pivot;
  const float cosine = rotation_ == 0 ? 1 : std::cos(toRadians(rotation_));
  const float sine = rotation_ == 0 ? 0 : std::sin(toRadians(rotation_));
  transform_ = {cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y, origin.x, origin.y};
  if (skew_ != Vec2{}) {
    transform_ = transform_ * Affine{.b = std::tan(toRadians(skew_.y)), .c = std::tan(toRadians(skew_.x))};
  }
  transform_ = transform_ * Affine::translation(-pivot);
  return transform_;
}

Affine Node::worldTransform() const { return parent_ ? parent_->worldTransform() * transform() : transform(); }

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, kOpaque); }

// Ancestors are asked first, so with nested scenes the outermost wins and this node counts only
// when none above it is a scene.
Scene* Node::enclosingScene() {
  Scene* outer = parent_ ? parent_->enclosingScene() : nullptr;
  return outer ? outer : dynamic_cast<Scene*>(this);
}

void Node::addChild(Node* child, int z, int tag) {
  if (!child) return;
  // Leaving first keeps a node in one parent's list at a time; without cleanup its actions and
  // timers go on in the new place.
  child->removeFromParent(Cleanup::kNo);
  child->parent_ = this;
  child->z_ = z;
  child->tag_ = tag;
  insertChild(child);
  if (running_) child->enter();
  // A child added after the parent has finished entering would otherwise miss its own finishing
  // call. One added earlier gets it from the parent's walk.
  if (finishedEntering_) child->finishEntering();
}

void Node::removeChild(Node* child, Cleanup cleanup) {
  if (!child || child->parent_ != this) return;
  // Erasing the child below may drop the last counted reference, and callers may still be using
  // it.
  child->autorelease();
  // Runs while the parent link is intact, so exit hooks can still look up the tree.
  child->exit();
  if (cleanup == Cleanup::kYes) child->cleanup();
  if (child->parent_ != this) return;  // Its exit moved it.
  child->parent_ = nullptr;
  children_.erase(std::ranges::find(children_, child, &Ref<Node>::get));
}

void Node::removeAllChildren(Cleanup cleanup) {
  for (Node* child : std::vector(children_)) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

bool Node::coversWindow() const {
  const Rect box = worldBox();
  const Rect window = Rect::of(windowSize());
  // Both boxes are upright, so holding two opposite corners means holding the whole window.
  return box.contains(window.at(kBottomLeft)) && box.contains(window.at(kTopRight));
}

bool Node::isOrIsIn(const Node& holder) const {
  for (const Node* node = this; node; node = node->parent_) {
    if (node == &holder) return true;
  }
  return false;
}

const Node* Node::childHolding(const Node& node) const {
  for (const Node* inside = &node; inside; inside = inside->parent_) {
    if (inside->parent_ == this) return inside;
  }
  return nullptr;
}

Node* Node::childByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
  z_ = z;
  if (!parent_) return;
  // Holds the node while it is out of the list, since the parent's reference may be the only one.
  Ref<Node> self = this;
  parent_->children_.erase(std::ranges::find(parent_->children_, this, &Ref<Node>::get));
  parent_->insertChild(std::move(self));
}

void Node::insertChild(Ref<Node> child) {
  // The first place with a greater depth: a new child of depth 0 among depths -1, 0, 0, 2 goes in
  // at index 3, after its equals. Drawing and childByTag rely on this order.
  const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
  children_.insert(place, std::move(child));
}

// Over a copy, because the operation may add and remove children.
void Node::forEachChild(void (Node::*operation)()) {
  for (Node* child : std::vector(children_)) {
    if (child->parent_ == this) (child->*operation)();
  }
}

void Node::observe(std::string_view name, Callback callback) {
  observing_ = true;
  notifications().observe(this, name, [this, callback = std::move(callback)](const std::any&) {
    // The callback may drop the last reference to this node, which must last until the call
    // returns.
    const Ref<Node> alive = this;
    callback();
  });
}

void Node::unobserve(std::string_view name) { notifications().forget(this, name); }

void Node::setTouchEnabled(bool enabled) {
  // While the node is not running only the flag changes; enter() registers it later.
  if (std::exchange(touchEnabled_, enabled) == enabled || !running_) return;
  if (enabled) {
    touchDispatcher().add(this);
  } else {
    touchDispatcher().remove(this);
  }
}

void Node::setTouchPriority(int priority) {
  if (std::exchange(touchPriority_, priority) == priority || !running_ || !touchEnabled_) return;
  touchDispatcher().remove(this);
  touchDispatcher().add(this);
}

bool Node::isInputBlocked() const { return inputBlocked_ || (parent_ && parent_->isInputBlocked()); }

bool Node::isReachableAt(Vec2 world) const {
  return !parent_ || (!parent_->hidesChildrenAt(world) && parent_->isReachableAt(world));
}

void Node::setTiltEnabled(bool enabled) {
  tiltEnabled_ = enabled;
  if (!enabled) {
    giveUpAccelerometer(this);
  } else if (running_) {
    accelerometer().setReceiver(this);
  }
}

void Node::enter() {
  // Set first, so a child added by a hook during the walk enters at once through addChild, and a
  // repeated call does nothing.
  if (std::exchange(running_, true)) return;
  if (touchEnabled_) touchDispatcher().add(this);
  if (tiltEnabled_) accelerometer().setReceiver(this);
  forEachChild(&Node::enter);
  onEnter();
}

void Node::finishEntering() {
  // A node that has left again before its entry finished gets no finishing call.
  if (!running_ || std::exchange(finishedEntering_, true)) return;
  forEachChild(&Node::finishEntering);
  onEnterFinished();
}

void Node::exit() {
  // A node that never entered, or is already leaving, stops here, so onExit() runs once for each
  // entry.
  if (!std::exchange(running_, false)) return;
  finishedEntering_ = false;
  if (touchEnabled_) touchDispatcher().remove(this);
  giveUpAccelerometer(this);
  forEachChild(&Node::exit);
  onExit();
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  for (Node* child : children_) child->cleanup();
}

void Node::paint() { visit(renderer(), {}); }

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!visible_) return;
  const Affine toWorld = parentToWorld * transform();
  size_t next = 0;
  // Children are sorted by depth, so the negative ones come first and the second loop carries on
  // from the same index.
  for (; next < children_.size() && children_[next]->z_ < 0; ++next) children_[next]->visit(renderer, toWorld);
  // Set after the negative children, because their own visits name themselves as the drawer.
  renderer.setDrawer(this);
  draw(renderer, toWorld);
  for (; next < children_.size(); ++next) children_[next]->visit(renderer, toWorld);
}

}  // namespace engine
