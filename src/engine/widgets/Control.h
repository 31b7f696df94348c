#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

enum class ControlEvent : unsigned {
  kDown = 1U << 0,
  kDragInside = 1U << 1,
  kDragOutside = 1U << 2,
  kUpInside = 1U << 3,
  kUpOutside = 1U << 4,
  kCancel = 1U << 5,
  kValueChanged = 1U << 6,

  kDrag = kDragInside | kDragOutside,
  kUp = kUpInside | kUpOutside,
};

constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
  return static_cast<ControlEvent>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

inline constexpr int kControlPriority = 1;

// Something that one finger at a time operates, and that reports what happens to it. It is anchored at its centre and
// swallows its touches.
class Control : public Node {
 public:
  Control();

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);

  // Callbacks run in the order in which they were bound.
  void on(ControlEvent events, Callback callback);
  void unbind(ControlEvent events);
  void send(ControlEvent event);

  bool isHeld() const { return finger_.has_value(); }
  // Held, with the finger on it.
  bool isPressed() const { return pressed_; }
  // The touch that holds the control, or held it last.
  const Touch& touch() const { return touch_; }
  // Forgets the finger and reports nothing more of it.
  void letGo();

  // Whether a finger at this point of the window is on the control. It never is while the control is disabled, hidden
  // or clipped away, so a release then counts as outside. A finger that went down on it stays on it, up to its
  // release, also wherever its touch area lay when the finger went down, so that a control that beats, shrinks or
  // moves from under a still finger loses no tap.
  bool isHitAt(Vec2 world) const;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void onTouchLost() override { letGo(); }
  const Node* touchTargetAt(Vec2 world) const override { return isHitAt(world) ? this : nullptr; }

 protected:
  // In the control's own space.
  virtual Rect touchArea() const { return Rect::of(size()); }
  // After it was enabled, disabled, pressed or released.
  virtual void onStateChanged() {}

 private:
  struct Binding {
    unsigned events;
    Callback callback;
  };

  void setPressed(bool pressed);
  bool follow(const Touch& touch);

  // Replaced, never edited, so that a callback may bind and unbind.
  std::shared_ptr<const std::vector<Binding>> bindings_;
  std::optional<int> finger_;
  Touch touch_;
  Affine pressedToLocal_;  // From the window to the control's space, as it was when the finger went down.
  bool enabled_ = true;
  bool pressed_ = false;
};

}  // namespace engine
