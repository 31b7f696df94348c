#include "engine/widgets/TouchGroup.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

// In points. A finger that has come this far scrolls, and no longer presses.
constexpr float kDragDistance = 5;

bool isTouchable(const Node* node) {
  const auto* widget = dynamic_cast<const Widget*>(node);
  return widget && widget->acceptsTouches() && node->isRunning() && !node->isInputBlocked();
}

bool isScrollView(const Node* node) { return dynamic_cast<const ScrollView*>(node) != nullptr; }

}  // namespace

TouchGroup::TouchGroup() {
  setTouchMode(TouchMode::kSwallow);
  Node::setTouchEnabled(true);
}

const Node* TouchGroup::touchTargetAt(Vec2 world) const {
  const Node* seen = touchDispatcher().seenAt(world).target;
  if (seen && seen != this && isTouchable(seen) && seen->covers(world) && seen->isOrIsIn(*this)) return seen;
  return widgetAt(*this, world);
}

const Node* TouchGroup::widgetAt(const Node& node, Vec2 world) const {
  for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
    if (!(*child)->isVisible()) continue;
    if (const Node* found = widgetAt(**child, world)) return found;
  }
  return &node != this && isTouchable(&node) && node.covers(world) && node.isShown() ? &node : nullptr;
}

const Node* TouchGroup::touchTargetShowing(const Node& drawn) const {
  for (const Node* node = &drawn; node && node != this; node = node->parent()) {
    // The plain background of a view that only scrolls is nobody's to tap.
    if (isTouchable(node)) return isScrollView(node) ? node->touchTargetShowing(drawn) : node;
  }
  return nullptr;
}

bool TouchGroup::onTouchBegan(const Touch& touch) {
  if (!holders_.empty()) return false;
  // A widget whose touch area holds the finger makes way for the one seen there, unless that one refuses it.
  seen_ = touchDispatcher().seenAt(touch.location);
  const bool claimed = offer(this, touch);
  seen_.reset();
  return claimed || offer(this, touch);
}

void TouchGroup::onTouchMoved(const Touch& touch) {
  const bool scrolls = holders_.size() > 1 && distance(touch.startLocation, touch.location) > kDragDistance;
  if (scrolls && !isScrollView(holders_.front())) {
    const Ref<Node> pressed = holders_.front();
    holders_.erase(holders_.begin());
    deliver({pressed}, &Node::onTouchCancelled, touch);
  }
  deliver(holders_, &Node::onTouchMoved, touch);
}

void TouchGroup::onTouchEnded(const Touch& touch) { deliver(std::exchange(holders_, {}), &Node::onTouchEnded, touch); }

void TouchGroup::onTouchCancelled(const Touch& touch) {
  deliver(std::exchange(holders_, {}), &Node::onTouchCancelled, touch);
}

void TouchGroup::onTouchLost() {
  for (Node* widget : std::exchange(holders_, {})) widget->onTouchLost();
}

bool TouchGroup::offer(Node* node, const Touch& touch) {
  // A copy, since a widget's listener may change the tree.
  const std::vector<Ref<Node>> children = node->children();
  bool claimed = false;
  for (auto child = children.rbegin(); child != children.rend() && !claimed; ++child) claimed = offer(*child, touch);

  if ((claimed && !isScrollView(node)) || !isTouchable(node)) return claimed;
  if (seen_ && !isScrollView(node) && TouchDispatcher::givesWay(*node, *seen_)) return claimed;
  if (!node->onTouchBegan(touch)) return claimed;
  holders_.emplace_back(node);
  return true;
}

// The list is a copy for the same reason.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void TouchGroup::deliver(std::vector<Ref<Node>> widgets, void (Node::*handler)(const Touch&), const Touch& touch) {
  for (Node* widget : widgets) {
    if (isTouchable(widget)) {
      (widget->*handler)(touch);
    } else {
      widget->onTouchLost();
    }
  }
}

}  // namespace engine
