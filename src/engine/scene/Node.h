#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace engine {

class NodeTask;
class Renderer;
class Scene;

using Callback = std::function<void()>;

inline constexpr int kNoTag = -1;

// Whether a node that leaves its parent loses its actions and timers, and its descendants theirs.
enum class Cleanup { kYes, kNo };

// An element of the scene tree. It has a place in its parent, holds its children, and while it is in the running
// scene plays actions, runs timers and can take input.
class Node : public Object {
 public:
  static Node* create() { return make<Node>(); }

  Node();
  ~Node() override;

  static int liveCount();

  // Place and shape. A child is placed from its parent's lower-left corner; rotation is clockwise, in degrees.

  Vec2 position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setPosition(Vec2 position);
  void setX(float x) { setPosition({x, position_.y}); }
  void setY(float y) { setPosition({position_.x, y}); }

  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  virtual void setSize(Size size);
  // The point at these fractions of the node's size, in its own space.
  Vec2 at(float x, float y) const { return size_.at(x, y); }

  // What the node turns and scales about, in fractions of its size.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor);
  // Whether the position is that of the anchor. For layers it is at first that of the lower-left corner.
  bool isPositionedByAnchor() const { return positionedByAnchor_; }
  void setPositionedByAnchor(bool byAnchor);

  float scale() const { return scale_.x; }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float x, float y);
  void setScaleX(float x) { setScale(x, scale_.y); }
  void setScaleY(float y) { setScale(scale_.x, y); }

  float rotation() const { return rotation_; }
  void setRotation(float degrees);

  Vec2 skew() const { return skew_; }
  void setSkew(Vec2 degrees);

  // From the node's own space to its parent's, and to the window's.
  const Affine& transform() const;
  Affine worldTransform() const;
  Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
  Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
  // A point of the window in the space that the node's position is in.
  Vec2 toParent(Vec2 world) const { return parent_ ? parent_->toLocal(world) : world; }

  // The upright box around the scaled and turned node, in its parent's space and in the window's.
  Rect boundingBox() const { return transform().bounds(Rect::of(size_)); }
  Rect worldBox() const { return worldTransform().bounds(Rect::of(size_)); }
  // Whether its box holds the whole window, as a pop-up's shade or catcher does.
  bool coversWindow() const;
  // Whether a point of the window lies on the node's own rectangle.
  bool covers(Vec2 world) const { return Rect::of(size_).contains(toLocal(world)); }

  // Look. Visibility is inherited; opacity and tint are not.

  bool isVisible() const { return visible_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  // Visible, and so is every ancestor.
  bool isShown() const;

  int opacity() const { return opacity_; }
  virtual void setOpacity(int opacity);
  Color color() const { return color_; }
  virtual void setColor(Color color) { color_ = color; }

  // The tree. Children are kept in drawing order: by depth, then by arrival.

  Node* parent() const { return parent_; }
  const std::vector<Ref<Node>>& children() const { return children_; }
  // The outermost scene that the node stands in, or null.
  Scene* enclosingScene();
  // Whether this is that node or lies within it.
  bool isOrIsIn(const Node& holder) const;
  // The child that is that node or holds it; null for a node that does not lie within this one.
  const Node* childHolding(const Node& node) const;

  // Null is ignored. A child that has a parent leaves it first, keeping its actions.
  virtual void addChild(Node* child, int z, int tag);
  void addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : kNoTag); }
  void addChild(Node* child) { addChild(child, child ? child->z_ : 0); }

  // A removed node lives at least to the end of the frame.
  virtual void removeChild(Node* child, Cleanup cleanup = Cleanup::kYes);
  void removeChildByTag(int tag, Cleanup cleanup = Cleanup::kYes) { removeChild(childByTag(tag), cleanup); }
  void removeAllChildren(Cleanup cleanup = Cleanup::kYes);
  void removeFromParent(Cleanup cleanup = Cleanup::kYes);

  Node* childByTag(int tag) const;
  template <class T>
  T* childByTag(int tag) const {
    return dynamic_cast<T*>(childByTag(tag));
  }

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int z() const { return z_; }
  // The node becomes the latest of that depth.
  void setZ(int z);

  // Time. Actions, timers and the update wait while the node is not running or is paused.

  void run(ActionPtr action, int tag = kNoTag);
  void stopAction(int tag);
  void stopAllActions();
  bool hasAction(int tag) const;
  int actionCount() const;

  // A timer is known by its name; scheduling a pending one again only changes its interval. It first fires after one
  // interval, and at most once a step.
  void schedule(std::string_view name, float interval, Callback callback);
  void scheduleOnce(std::string_view name, float delay, Callback callback);
  void unschedule(std::string_view name);
  bool isScheduled(std::string_view name) const;
  // Every timer, and the update.
  void unscheduleAll();

  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*seconds*/) {}

  bool isPaused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }

  // Hears a notification until told otherwise or destroyed, running or not.
  void observe(std::string_view name, Callback callback);
  void unobserve(std::string_view name);

  // Input, which arrives only while the node is running.

  bool isTouchEnabled() const { return touchEnabled_; }
  virtual void setTouchEnabled(bool enabled);
  int touchPriority() const { return touchPriority_; }
  void setTouchPriority(int priority);
  TouchMode touchMode() const { return touchMode_; }
  void setTouchMode(TouchMode mode) { touchMode_ = mode; }

  // Keeps touches and keys from the node and everything in it, without changing how anything looks or registers.
  void setInputBlocked(bool blocked) { inputBlocked_ = blocked; }
  // By its own switch or an ancestor's.
  bool isInputBlocked() const;
  // False for a point that a clipping ancestor hides.
  bool isReachableAt(Vec2 world) const;

  // What a finger put down at this point would be for: the node itself, or, for one that takes touches for what it
  // holds (a menu, a touch group), the one of those under the finger; null for none. See TouchDispatcher.
  virtual const Node* touchTargetAt(Vec2 /*world*/) const { return this; }
  // Of what the node takes touches for, the one that shows this node, which it holds or is; null for none.
  virtual const Node* touchTargetShowing(const Node& /*drawn*/) const { return this; }

  // Returning true claims the touch.
  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
  // Nothing more of a claimed touch will come: the node's touch went off, it was blocked, or it or its scene left.
  // The place to forget the finger, not to act on it.
  virtual void onTouchLost() {}

  virtual void onTouchesBegan(Touches /*touches*/) {}
  virtual void onTouchesMoved(Touches /*touches*/) {}
  virtual void onTouchesEnded(Touches /*touches*/) {}
  virtual void onTouchesCancelled(Touches touches) { onTouchesEnded(touches); }

  // The accelerometer has one receiver: the running node that was enabled or entered last.
  bool isTiltEnabled() const { return tiltEnabled_; }
  void setTiltEnabled(bool enabled);
  virtual void onTilt(Acceleration /*reading*/) {}

  // Life in the scene. The stage and the parent call these; subclasses override the hooks below.

  bool isRunning() const { return running_; }
  void enter();
  void finishEntering();
  void exit();
  void cleanup();

  // Drawing.

  // Draws the node and its children into the open render texture, ignoring its ancestors.
  void paint();
  // Draws the children of negative depth, the node, then the other children.
  virtual void visit(Renderer& renderer, const Affine& parentToWorld);

 protected:
  // After the children have entered.
  virtual void onEnter() {}
  // Once after each entry: when the scene's transition has finished, or at once when there is none.
  virtual void onEnterFinished() {}
  // After the children have left.
  virtual void onExit() {}

  virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}
  // For nodes that clip what is in them.
  virtual bool hidesChildrenAt(Vec2 /*world*/) const { return false; }

 private:
  void insertChild(Ref<Node> child);
  void forEachChild(void (Node::*operation)());
  void addTask(NodeTask* task);
  void addTimer(std::string_view name, float interval, bool once, Callback callback);

  Vec2 position_;
  Size size_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Vec2 skew_;
  float rotation_ = 0;
  mutable Affine transform_;
  mutable bool transformStale_ = false;
  bool positionedByAnchor_ = true;

  bool visible_ = true;
  Color color_ = kWhite;
  int opacity_ = kOpaque;

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  int z_ = 0;
  int tag_ = kNoTag;

  std::vector<Ref<NodeTask>> tasks_;
  bool running_ = false;
  bool finishedEntering_ = false;
  bool paused_ = false;
  bool observing_ = false;

  int touchPriority_ = 0;
  TouchMode touchMode_ = TouchMode::kAllAtOnce;
  bool touchEnabled_ = false;
  bool tiltEnabled_ = false;
  bool inputBlocked_ = false;
};

// A node that runs outside every scene, for services that need timers.
class ServiceNode : public Node {
 public:
  bool init() override {
    enter();
    return true;
  }
};

// Takes the node that `holder` (a Ref or a pointer) names out of its parent, if there is one, and clears `holder`.
template <class Holder>
void discard(Holder& holder) {
  if (const Ref<Node> node = std::exchange(holder, nullptr)) node->removeFromParent();
}

}  // namespace engine
