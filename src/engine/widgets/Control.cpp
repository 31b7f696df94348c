/*
 * Follows one finger from touch to release and reports its progress to the bound callbacks.
 * onTouchBegan takes the finger, follow turns other fingers away, and letGo ends the hold. The
 * pressed state changes before an event is sent, so callbacks see the new one.
 */
#include "engine/widgets/Control.h"

namespace engine {

Control::Control() : bindings_(std::make_shared<std::vector<Binding>>()) {
  setAnchor(kCentre);
  setTouchMode(TouchMode::kSwallow);
  setTouchPriority(kControlPriority);
  Node::setTouchEnabled(true);
}

void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  // The finger stays held, so its moves and release are still reported. Enabling again does not
  // press the control; the next move may.
  pressed_ = pressed_ && enabled;
  onStateChanged();
}

void Control::on(ControlEvent events, Callback callback) {
  // send calls what is bound without a check, so an empty callback must not get in.
  if (!callback) return;
  auto bindings = std::make_shared<std::vector<Binding>>(*bindings_);
  bindings->push_back({static_cast<unsigned>(events), std::move(callback)});
  bindings_ = std::move(bindings);
}

void Control::unbind(ControlEvent events) {
  auto bindings = std::make_shared<std::vector<Binding>>(*bindings_);
  // Clears only the named bits: a binding to kDrag that loses kDragInside still answers
  // kDragOutside.
  for (Binding& binding : *bindings) binding.events &= ~static_cast<unsigned>(events);
  std::erase_if(*bindings, [](const Binding& binding) { return binding.events == 0; });
  bindings_ = std::move(bindings);
}

void Control::send(ControlEvent event) {
  // A callback may drop the last other reference to the control, which must outlive the loop.
  const Ref<Node> alive = this;
  // Holds on to the present list: a callback bound meanwhile waits for the next event, and one
  // unbound meanwhile still runs.
  const auto bindings = bindings_;
  for (const Binding& binding : *bindings) {
    if ((binding.events & static_cast<unsigned>(event)) != 0) binding.callback();
  }
}

void Control::letGo() {
  finger_.reset();
  setPressed(false);
}

bool Control::isHitAt(Vec2 world) const {
  const bool onArea =
      touchArea().contains(toLocal(world)) || (isHeld() && touchArea().contains(pressedToLocal_.apply(world)));
  return enabled_ && isShown() && onArea && isReachableAt(world);
}

bool Control::onTouchBegan(const Touch& touch) {
  if (isHeld() || !isHitAt(touch.location)) return false;
  pressedToLocal_ = worldTransform().inverse();
  finger_ = touch.id;
  touch_ = touch;
  setPressed(true);
  send(ControlEvent::kDown);
  return true;
}

void Control::onTouchMoved(const Touch& touch) {
  if (!follow(touch)) return;
  setPressed(isHitAt(touch.location));
  send(pressed_ ? ControlEvent::kDragInside : ControlEvent::kDragOutside);
}

void Control::onTouchEnded(const Touch& touch) {
  if (!follow(touch)) return;
  // Asked while the finger is still held, as at each move.
  const bool inside = isHitAt(touch.location);
  // Let go before sending, so that a callback finds the control free, while touch() still answers
  // this last touch.
  letGo();
  send(inside ? ControlEvent::kUpInside : ControlEvent::kUpOutside);
}

void Control::onTouchCancelled(const Touch& touch) {
  if (!follow(touch)) return;
  letGo();
  send(ControlEvent::kCancel);
}

void Control::setPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) onStateChanged();
}

bool Control::follow(const Touch& touch) {
  // With no finger held the optional is empty and equals no id.
  if (finger_ != touch.id) return false;
  touch_ = touch;
  return true;
}

}  // namespace engine
