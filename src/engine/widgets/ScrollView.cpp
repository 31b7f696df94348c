/*
 * Moves a container behind a fixed view by drag, fling or timed scroll. A drag moves the content
 * directly and records a speed; when the finger lifts, a timer runs coast until the content is
 * slow and within its ends. moveContainer is the one place that changes the offset, so the scroll
 * callback hears of each of these moves. stopMoving comes before each new kind of motion, so that
 * two never pull at the content at once.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kScrollAction = -1001;
constexpr auto kCoastTimer = "ScrollView.coast";
constexpr auto kRestTimer = "ScrollView.rest";

// A finger that has stood still this long flings nothing.
constexpr float kRestSeconds = 0.08F;
// Speeds are in points a step.
constexpr float kTopSpeed = 40;
constexpr float kStopSpeed = 0.5F;
constexpr float kSpeedKept = 0.95F;
// Beyond the ends the content follows this share of the finger, and this share of the way back is made up each step.
constexpr float kOverscrollGive = 0.4F;
constexpr float kSpringBack = 0.25F;

}  // namespace

ScrollView::ScrollView(Size view, ScrollDirection direction, Node* container) : direction_(direction) {
  Node::setSize(view);
  setContainer(container ? container : Layer::create());
  setTouchMode(TouchMode::kShare);
  Node::setTouchEnabled(true);
}

// Null or the present container changes nothing. The calls to Node's own removeChild and addChild
// are needed, since this class's versions act on the children inside the container. The lower-left
// anchor makes the container's position equal to the offset.
void ScrollView::setContainer(Node* container) {
  if (!container || container == container_) return;
  stopMoving();
  Node::removeChild(std::exchange(container_, container));
  container->setAnchor(kBottomLeft);
  container->setPositionedByAnchor(true);
  Node::addChild(container, 0, container->tag());
}

void ScrollView::setOffset(Vec2 offset) {
  stopMoving();
  moveContainer(offset);
}

// The target is not held within the ends. The start is read after stopMoving, and the tween runs
// under kScrollAction so that stopMoving can end it.
void ScrollView::scrollTo(Vec2 offset, float seconds) {
  stopMoving();
  const Vec2 from = this->offset();
  run(tween(seconds, 0, 1, [this, from, offset](float share) { moveContainer(mix(from, offset, share)); }),
      kScrollAction);
}

// The container is never removed, only emptied, so that removeAllChildren takes out what addChild put in.
void ScrollView::removeChild(Node* child, Cleanup cleanup) {
  if (child == container_) return container_->removeAllChildren(cleanup);
  container_->removeChild(child, cleanup);
}

const Node* ScrollView::touchTargetShowing(const Node& drawn) const {
  const Node* content = container_->childHolding(drawn);
  if (!content) return nullptr;
  // Within half a point.
  const Rect whole = worldBox();
  // The view is shrunk by half a point on each side, so a child that falls just short of an edge
  // still counts as spanning it.
  const Rect view{whole.x + 0.5F, whole.y + 0.5F, whole.width - 1, whole.height - 1};
  const Rect box = content->worldBox();
  const bool wide = box.x <= view.x && box.right() >= view.right();
  const bool tall = box.y <= view.y && box.top() >= view.top();
  const bool background = direction_ == ScrollDirection::kVertical     ? wide
                          : direction_ == ScrollDirection::kHorizontal ? tall
                                                                       : wide && tall;
  return background ? nullptr : content;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (finger_ || !isShown() || !covers(touch.location) || !isReachableAt(touch.location)) return false;
  finger_ = touch.id;
  // Catching the content in flight counts as a drag: it may be beyond its ends.
  dragged_ = isScheduled(kCoastTimer);
  // Only after the line above has asked whether the timer was running. A timed scroll is left
  // alone here and ends only when the finger moves.
  unschedule(kCoastTimer);
  velocity_ = {};
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  if (finger_ != touch.id) return;
  const Vec2 motion = alongDirection(toLocal(touch.location) - toLocal(touch.previousLocation));
  if (motion == Vec2{}) return;
  // This also clears the speed and the rest timer, so both are set anew below.
  stopMoving();
  dragged_ = true;
  // Keeps the direction and limits the length: a motion of 80 points is halved to 40. The zero
  // motion that would divide by 0 has already returned.
  velocity_ = motion * std::min(1.0F, kTopSpeed / motion.length());
  scheduleOnce(kRestTimer, kRestSeconds, [this] { velocity_ = {}; });

  // Undoes the resistance, adds the motion and applies the resistance again, so the pull depends
  // on the finger's whole way and not on the number of moves. At 4 points beyond an end, a motion
  // of 5 gives 4 / 0.4 + 5 = 15, and 0.4 of that is 6.
  const Vec2 inside = withinEnds(offset());
  const Vec2 unresisted = inside + (offset() - inside) / kOverscrollGive + motion;
  moveContainer(mix(withinEnds(unresisted), unresisted, kOverscrollGive));
}

void ScrollView::onTouchEnded(const Touch& touch) {
  if (finger_ != touch.id) return;
  finger_.reset();
  unschedule(kRestTimer);
  // Coasting starts even at no speed, because the content may have to return from beyond an end. A
  // timed scroll begun since the last move takes precedence.
  if (dragged_ && !hasAction(kScrollAction)) schedule(kCoastTimer, 0, [this] { coast(); });
}

// Ends the touch without a fling, but a dragged content still springs back.
void ScrollView::onTouchLost() {
  velocity_ = {};
  if (finger_) ScrollView::onTouchEnded({.id = *finger_});
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!clipping_ || !isVisible()) return Node::visit(renderer, parentToWorld);
  // The scissor is an upright rectangle, so a rotated view clips to its bounding box. Push and pop
  // must stay paired around the visit.
  renderer.pushScissor((parentToWorld * transform()).bounds(Rect::of(size())));
  Node::visit(renderer, parentToWorld);
  renderer.popScissor();
}

Vec2 ScrollView::alongDirection(Vec2 motion) const {
  return {direction_ == ScrollDirection::kVertical ? 0 : motion.x,
          direction_ == ScrollDirection::kHorizontal ? 0 : motion.y};
}

// Content that is smaller than the view rests at its top left. An axis that does not scroll has no ends.
Vec2 ScrollView::withinEnds(Vec2 offset) const {
  // With a view 300 high, content of 1000 may move between -700 and 0. Content of 200 has its top
  // offset at 100, and both limits become 100, which pins it to the top.
  const float top = topOffset().y;
  if (direction_ != ScrollDirection::kVertical) {
    offset.x = std::clamp(offset.x, std::min(width() - contentSize().width, 0.0F), 0.0F);
  }
  if (direction_ != ScrollDirection::kHorizontal) offset.y = std::clamp(offset.y, top, std::max(top, 0.0F));
  return offset;
}

void ScrollView::moveContainer(Vec2 offset) {
  container_->setPosition(offset);
  if (onScroll_) onScroll_();
}

// The finger and the drag flag stay, so a drag can go on after the offset has been set from
// outside.
void ScrollView::stopMoving() {
  stopAction(kScrollAction);
  unschedule(kCoastTimer);
  unschedule(kRestTimer);
  velocity_ = {};
}

// One step of a fling. Each axis loses speed by itself, slowly within the ends and sharply beyond
// them. In the middle of the content a speed of 40 falls below 0.5 after 86 steps.
void ScrollView::coast() {
  const Vec2 next = offset() + velocity_;
  const Vec2 inside = withinEnds(next);
  velocity_.x *= next.x == inside.x ? kSpeedKept : kOverscrollGive;
  velocity_.y *= next.y == inside.y ? kSpeedKept : kOverscrollGive;
  // Both must be small: slow content may still be far beyond an end, and fast content may just be
  // crossing it. setOffset lands exactly on the end and, through stopMoving, removes this timer.
  if (velocity_.length() < kStopSpeed && distance(next, inside) < kStopSpeed) return setOffset(inside);
  // Content 8 points beyond an end is drawn back to 6; within the ends both points are the same
  // and nothing is pulled.
  moveContainer(mix(next, inside, kSpringBack));
}

}  // namespace engine
