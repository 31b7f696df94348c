/*
 * Bends the time of an action without changing its length. Ease maps the share of time gone
 * through a curve and seeks the inner action to that share of its seconds; the functions below
 * only differ in the curve they supply.
 */
#include <cmath>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

class Ease final : public IntervalAction {
 public:
  Ease(ActionPtr action, std::function<float(float)> curve)
      : IntervalAction(action->seconds()), action_(std::move(action)), curve_(std::move(curve)) {}

 private:
  void onStart() override { startPart(*action_); }
  // The end skips the curve, so rounding in it cannot leave the action short. Shares below 0 are
  // raised to 0 because pow() of a negative base and a fractional rate is NaN. The curve's result
  // is not clamped: backIn can seek the action to a time before 0.
  void update(float share) override { action_->seek(seconds() * (share >= 1 ? 1 : curve_(std::max(share, 0.0F)))); }

  ActionPtr action_;
  std::function<float(float)> curve_;
};

ActionPtr ease(ActionPtr action, std::function<float(float)> curve) {
  return std::make_unique<Ease>(std::move(action), std::move(curve));
}

// Draws back by a tenth before it sets off.
float backIn(float t) {
  // With this value the curve is lowest near t = 0.42, at about -0.1.
  constexpr float kOvershoot = 1.70158F;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three rebounds, each a quarter as high as the one before.
float bounceOut(float t) {
  const float x = t * 2.75F;
  // A parabola whose lowest value, 1 - depth, lies at x = peak. Neighbouring arcs meet at 1: at x
  // = 2 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
  const auto arc = [x](float peak, float depth) { return (x - peak) * (x - peak) + 1 - depth; };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5F, 1.0F / 4);
  if (x < 2.5F) return arc(2.25F, 1.0F / 16);
  return arc(2.625F, 1.0F / 64);
}

}  // namespace

ActionPtr easeIn(float rate, ActionPtr action) {
  return ease(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

ActionPtr easeOut(float rate, ActionPtr action) {
  return ease(std::move(action), [rate](float t) { return 1 - std::pow(1 - t, rate); });
}

ActionPtr easeInOut(float rate, ActionPtr action) {
  return ease(std::move(action),
              [rate](float t) { return t < 0.5F ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

ActionPtr easeSineIn(ActionPtr action) {
  return ease(std::move(action), [](float t) { return 1 - std::cos(t * kPi / 2); });
}

ActionPtr easeSineOut(ActionPtr action) {
  return ease(std::move(action), [](float t) { return std::sin(t * kPi / 2); });
}

ActionPtr easeSineInOut(ActionPtr action) {
  return ease(std::move(action), [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

ActionPtr easeExponentialIn(ActionPtr action) {
  // 2^10 - 1 is 1023, so the curve runs from exactly 0 to 1.
  return ease(std::move(action), [](float t) { return (std::exp2(10 * t) - 1) / 1023; });
}

ActionPtr easeBackIn(ActionPtr action) { return ease(std::move(action), backIn); }

ActionPtr easeBackOut(ActionPtr action) {
  return ease(std::move(action), [](float t) { return 1 - backIn(1 - t); });
}

ActionPtr easeBounceOut(ActionPtr action) { return ease(std::move(action), bounceOut); }

}  // namespace engine
