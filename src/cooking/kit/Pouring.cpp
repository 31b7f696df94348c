/*
 * Takes one container through its turn: it enters the step, waits for the player, pours for a set
 * time and leaves. Each stage starts the next, through an action's end or, for the pouring,
 * through the container's own delegate. Input is on only while it waits, so one tilt or tap starts
 * one pour. The container holds a reference to its step, which must therefore outlive it.
 */
#include "cooking/kit/Pouring.h"

#include "cooking/kit/Gesture.h"
#include "cooking/kit/StepScene.h"

namespace sweetshop {
namespace {

constexpr float kFadeAwaySeconds = 0.1F;

float waitOf(const Stream& stream) { return stream.flowsWhileFadingIn ? 0 : stream.fadeInSeconds; }

// Three frames of 0.3 seconds in 3 cycles take 2.7 seconds. A fade-in of 0.5 makes that 3.2,
// unless the stream flows meanwhile. With neither frames nor fades the result is 0, so such a
// container needs pourSeconds to pour for any time.
float secondsOf(const Stream& stream) {
  const float cycle = static_cast<float>(stream.frames.size()) * stream.frameSeconds;
  return waitOf(stream) + cycle * static_cast<float>(stream.cycles) + stream.fadeOutSeconds;
}

// A container that sees its own turn through.
class PouringContainer : public LQPourOutAccelerateSprite {
 public:
  // The base class is built first, so it reads the picture before the plan is moved into plan_.
  PouringContainer(StepScene& step, Pouring plan)
      : LQPourOutAccelerateSprite(plan.picture), step_(step), plan_(std::move(plan)) {}

  void enterStep() {
    place(step_.bottomLayer(), this, plan_.placement);
    setPourOutAngleRange(plan_.uprightAngle, plan_.pouringAngle, plan_.uprightAngle);
    setDelegate({.startPourOut = [this] { pour(); }});
    setInputEnabled(false);
    if (plan_.moveSeconds > 0) {
      moveIn(
          this, [this] { awaitPlayer(); }, plan_.moveSeconds);
    } else {
      awaitPlayer();
    }
  }

 private:
  void awaitPlayer() {
    setInputEnabled(true);
    startAccelerateTipAction();
    notify(plan_.onReady);
  }

  void pour() {
    setInputEnabled(false);
    stopAccelerateTipAction();
    step_.hideHint();
    if (!plan_.pouringPicture.empty()) setTexture(plan_.pouringPicture);
    if (!plan_.sound.empty()) step_.loops().play(plan_.sound);
    if (!plan_.stream.frames.empty()) startStream(plan_.stream);
    // Only this timer ends the pouring, so a pourSeconds shorter than the stream cuts the stream
    // off.
    run(after(plan_.pourSeconds.value_or(secondsOf(plan_.stream)), [this] { stopPouring(); }));
    notify(plan_.onPour);
  }

  void startStream(const Stream& stream) {
    stream_ = place(this, stream.frames.front(), stream.placement);
    stream_->setOpacity(0);
    stream_->run(fadeIn(stream.fadeInSeconds));
    // Runs beside the fade-in above. The delay holds the frames back until that is done, or is 0
    // when they flow from the start.
    stream_->run(sequence(delay(waitOf(stream)), flicker(stream.frames, stream.frameSeconds, stream.cycles),
                          fadeTo(stream.fadeOutSeconds, 0)));
  }

  void stopPouring() {
    if (!plan_.sound.empty()) step_.loops().stop(plan_.sound);
    discard(stream_);
    notify(plan_.onPoured);
    run(sequence(departure(), removeSelf(), call([this] { notify(plan_.onGone); })));
  }

  ActionPtr departure() {
    switch (plan_.exit) {
      case Pouring::Exit::kTurnAndMoveOut:
        // Puts back the picture that pouringPicture may have replaced.
        setTexture(plan_.picture);
        // A tilt stops the container just short of its pouring angle, so it turns to upright rather than by the range.
        return sequence(rotateTo(plan_.turnBackSeconds, plan_.uprightAngle),
                        moveOut(this, plan_.moveSeconds > 0 ? plan_.moveSeconds : kUtensilMoveSeconds));
      case Pouring::Exit::kFade:
        return fadeOut(kFadeAwaySeconds);
      case Pouring::Exit::kVanish:
        break;
    }
    // kVanish ends up here, as it has no action of its own in the switch.
    return hideSelf();
  }

  StepScene& step_;
  Pouring plan_;
  Ref<Sprite> stream_;
};

}  // namespace

LQPourOutAccelerateSprite* offerPouring(StepScene& step, Pouring pouring) {
  auto* container = make<PouringContainer>(step, std::move(pouring));
  container->enterStep();
  return container;
}

}  // namespace sweetshop
