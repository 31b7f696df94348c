#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

enum class ScrollDirection { kHorizontal, kVertical, kBoth };

// A window on a larger container that a finger drags and flings. Its size is that of the view; children added to it go
// into the container. It shares its touches, so a drag may start on a button inside it.
class ScrollView : public Layer {
 public:
  static constexpr float kUsualScrollSeconds = 0.15F;

  // With no container it gets an empty window-sized one.
  static ScrollView* create(Size view, ScrollDirection direction, Node* container = nullptr) {
    return make<ScrollView>(view, direction, container);
  }

  ScrollView(Size view, ScrollDirection direction, Node* container = nullptr);

  Node* container() const { return container_; }
  void setContainer(Node* container);
  Size contentSize() const { return container_->size(); }
  void setContentSize(Size size) { container_->setSize(size); }

  // Where the container's lower-left corner is. An offset beyond the ends stays until the next drag.
  Vec2 offset() const { return container_->position(); }
  void setOffset(Vec2 offset);
  void scrollTo(Vec2 offset, float seconds = kUsualScrollSeconds);
  // Leaves the content where it is, ending a glide or a fling.
  void stopMoving();
  // The offset that shows the top of the content.
  Vec2 topOffset() const { return {0, height() - contentSize().height}; }

  void setClipping(bool clipping) { clipping_ = clipping; }
  bool isDragging() const { return finger_.has_value(); }

  // Called after every change of the offset.
  void onScroll(Callback callback) { onScroll_ = std::move(callback); }

  using Node::addChild;
  void addChild(Node* child, int z, int tag) override { container_->addChild(child, z, tag); }
  void removeChild(Node* child, Cleanup cleanup = Cleanup::kYes) override;

  // What it holds and shows, not its plain background: a child of the content that does not span the view across the
  // way it scrolls, as a strip of a map or a shelf does.
  const Node* touchTargetShowing(const Node& drawn) const override;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchLost() override;

  void visit(Renderer& renderer, const Affine& parentToWorld) override;

 protected:
  bool hidesChildrenAt(Vec2 world) const override { return clipping_ && !covers(world); }

 private:
  Vec2 alongDirection(Vec2 motion) const;
  Vec2 withinEnds(Vec2 offset) const;
  void moveContainer(Vec2 offset);
  void coast();

  Ref<Node> container_;
  ScrollDirection direction_;
  bool clipping_ = true;
  Callback onScroll_;

  std::optional<int> finger_;
  bool dragged_ = false;
  Vec2 velocity_;  // In points a step.
};

}  // namespace engine
