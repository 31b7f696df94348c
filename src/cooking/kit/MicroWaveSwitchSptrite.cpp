/*
 * Runs a dial from the first turn of its knob to the end of the appliance's run. The knob's
 * rotation reports arm the dial, letting go of an armed knob starts the run, and an action on the
 * knob times it and then tells the delegate. Once set, the armed state stays set and the knob's
 * touch stays off, which is why a dial runs only once.
 */
#include "cooking/kit/MicroWaveSwitchSptrite.h"

#include "cooking/kit/Gesture.h"

namespace sweetshop {
namespace {

constexpr auto kTimerBase = "uiall/uiall_andp.png";
constexpr auto kTimerKnob = "uiall/uiall_ant.png";
constexpr auto kTimerArrow = "plumwafer/kx/kx_xzts.png";
constexpr auto kSwitchBase = "uiall/uiall_and.png";
constexpr auto kSwitchKnob = "uiall/uiall_and_1.png";
constexpr auto kSwitchArrow = "uiall/kx_jt.png";

constexpr float kTimerMaximum = 90;
constexpr float kTimerDegreesPerSecond = 40;
constexpr float kSwitchSeconds = 3;

}  // namespace

MicroWaveSwitchSptrite* MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(std::string_view base,
                                                                                     std::string_view knob,
                                                                                     std::string_view hint,
                                                                                     float maximum, Type type) {
  auto* dial = make<MicroWaveSwitchSptrite>(base, maximum, type);
  if (dial) dial->initSprite(knob, hint);
  return dial;
}

MicroWaveSwitchSptrite* MicroWaveSwitchSptrite::ovenTimer() {
  return spriteWithBomttomImageAndSwitchImage(kTimerBase, kTimerKnob, kTimerArrow, kTimerMaximum, Type::kTimer);
}

MicroWaveSwitchSptrite* MicroWaveSwitchSptrite::stoveSwitch(float maximum) {
  return spriteWithBomttomImageAndSwitchImage(kSwitchBase, kSwitchKnob, kSwitchArrow, maximum, Type::kSwitch);
}

void MicroWaveSwitchSptrite::initSprite(std::string_view knob, std::string_view hint) {
  knob_ = place(this, LQRotateSprite::spriteWithFileName(knob), {.at = kCentre});
  knob_->setDelegate(
      {.didRotateSprite = [this] { didRotateSprite(); }, .didEndRotateSprite = [this] { didEndRotateSprite(); }});

  hint_ = place(this, hint, {.at = kCentre, .anchor = kBottomLeft});
  if (type_ == Type::kSwitch) {
    // On the rim, at the angle to reach.
    hint_->setAnchor({0.5F, -height() / (2 * hint_->height())});
    // The anchor lies half the dial's height below the hint, at the dial's centre, so this
    // rotation swings the hint along the rim. With a dial 200 high and a hint 40 high the anchor
    // is -2.5, which is 100 points below the hint's lower edge.
    hint_->setRotation(maximum_);
  }
  hint_->run(forever(sequence(fadeIn(1), fadeOut(1))));
}

void MicroWaveSwitchSptrite::didRotateSprite() {
  // Passing the maximum arms the dial, reaching it does not: with a maximum of 90, a knob at 91 is
  // set back to 90 and armed. From then on each report pins it there, so turning back cannot
  // disarm it.
  if (armed_ || knob_->rotation() > maximum_) {
    knob_->setRotation(maximum_);
    hint_->setVisible(false);
    armed_ = true;
  } else if (knob_->rotation() < 0) {
    knob_->setRotation(0);
  }
}

void MicroWaveSwitchSptrite::didEndRotateSprite() {
  // A knob that is let go before it was armed starts nothing.
  if (armed_) startMicroWave();
}

void MicroWaveSwitchSptrite::startMicroWave() {
  notify(delegate_.didStartRunning);
  knob_->setTouchEnabled(false);
  // The timer's run depends on its maximum: 90 degrees at 40 per second take 2.25 seconds. The
  // switch runs for kSwitchSeconds whatever its maximum is.
  knob_->run(sequence(type_ == Type::kTimer ? rotateTo(maximum_ / kTimerDegreesPerSecond, 0) : delay(kSwitchSeconds),
                      call([this] { stopMicroWave(); })));
}

void MicroWaveSwitchSptrite::stopMicroWave() { notify(delegate_.didStopRunnin); }

}  // namespace sweetshop
