#pragma once

#include <optional>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"

namespace engine {

// Marks a node that takes no touches by itself, but is handed them by the TouchGroup that it stands in.
class Widget {
 public:
  virtual ~Widget() = default;

  bool acceptsTouches() const { return acceptsTouches_; }

 protected:
  bool acceptsTouches_ = true;
};

// Makes a widget of a node that would take its own touches.
template <class Base>
class WidgetOf : public Base, public Widget {
 public:
  template <class... Arguments>
  explicit WidgetOf(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...) {
    Base::setTouchEnabled(false);
  }

  void setTouchEnabled(bool enabled) override { acceptsTouches_ = enabled; }
};

// Takes one finger at a time for the widgets in it, so that their drawing order decides who is touched, where
// priorities otherwise would. A scroll view follows a finger on its content too, and takes it over once it drags.
class TouchGroup : public Layer {
 public:
  static TouchGroup* create() { return make<TouchGroup>(); }

  TouchGroup();

  // The widget under the finger: the one seen on top there, where one is.
  const Node* touchTargetAt(Vec2 world) const override;
  const Node* touchTargetShowing(const Node& drawn) const override;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void onTouchLost() override;

 private:
  bool offer(Node* node, const Touch& touch);
  const Node* widgetAt(const Node& node, Vec2 world) const;
  static void deliver(std::vector<Ref<Node>> widgets, void (Node::*handler)(const Touch&), const Touch& touch);

  // The widget under the finger, then the scroll views round it.
  std::vector<Ref<Node>> holders_;
  // While a finger is first offered: what is seen under it, which the widgets make way for.
  std::optional<TouchDispatcher::Seen> seen_;
};

}  // namespace engine
