#pragma once

#include "kit/popups/CPPopLayer.h"

namespace sweetshop {

// For a button that is carried about the table. It takes no touch under a pop-up, and however its finger is taken
// away it reports a cancel, so that it is never left hanging. Only switching its touch off is silent: whoever does so
// takes charge of it.
template <class Base>
class Carried : public Base {
 public:
  static constexpr ControlEvent kLetGo = ControlEvent::kUp | ControlEvent::kCancel;

  using Base::Base;

  bool onTouchBegan(const Touch& touch) override {
    if (PomeliDraw::CPPopLayer::isAnyShowing() || !Base::onTouchBegan(touch)) return false;
    this->unschedule(kCancelTimer);
    return true;
  }

  void onTouchMoved(const Touch& touch) override {
    if (PomeliDraw::CPPopLayer::isAnyShowing()) return this->onTouchCancelled(touch);
    Base::onTouchMoved(touch);
  }

  void onTouchLost() override {
    // Not at once: the scene may be in the middle of leaving.
    if (this->isHeld() && this->isTouchEnabled()) {
      this->scheduleOnce(kCancelTimer, 0, [this] { this->send(ControlEvent::kCancel); });
    }
    Base::onTouchLost();
  }

 private:
  static constexpr auto kCancelTimer = "cancel";
};

}  // namespace sweetshop
