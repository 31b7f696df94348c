/*
 * Makes the basic actions out of small functions of the share done. Most pair a reader, which
 * takes the node's state when the action starts, with a function that sets the state for a given
 * share. Those that need no starting state leave the reader out, and the instant ones are the same
 * thing with a length of zero. Moves by an offset have a class of their own, because they must
 * leave room for other actions that move the same node.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Reads something of the node at the start, and from then on applies a function of it and of the share done.
template <class Read, class Apply>
class Change final : public IntervalAction {
 public:
  Change(float seconds, Read read, Apply apply) : IntervalAction(seconds), read_(read), apply_(std::move(apply)) {}

 private:
  // Reads anew at each start, so a rotateBy(1, 30) that is started again goes on from 30 to 60
  // instead of springing back to 0.
  void onStart() override { from_ = std::invoke(read_, target()); }
  void update(float share) override { apply_(target(), from_, share); }

  Read read_;
  Apply apply_;
  std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Apply>
ActionPtr change(float seconds, Read read, Apply apply) {
  return std::make_unique<Change<Read, Apply>>(seconds, read, std::move(apply));
}

// For actions that need nothing from the node at the start; the 0 that is read is a placeholder
// that the wrapper drops.
template <class Apply>
ActionPtr over(float seconds, Apply apply) {
  return change(
      seconds, [](Node&) { return 0; },
      [apply = std::move(apply)](Node& node, int, float share) { apply(node, share); });
}

// With a length of zero, IntervalAction::seek passes a share of 1 straight away, so apply runs on
// the first seek.
template <class Apply>
ActionPtr atOnce(Apply apply) {
  return over(0, [apply = std::move(apply)](Node& node, float) { apply(node); });
}

Vec2 hop(float height, int jumps, float share) {
  // The fraction of the current jump, from 0 to 1. With height 30 and 3 jumps, a share of 1/6
  // gives 0.5 and so the full 30. At a share of 1 it wraps to 0, which puts the node back on the
  // ground, and with 0 jumps it stays 0, so the path is straight.
  const float within = std::fmod(share * static_cast<float>(jumps), 1.0F);
  return {0, 4 * height * within * (1 - within)};
}

class Travel final : public IntervalAction {
 public:
  Travel(float seconds, Vec2 offset, float height, int jumps)
      : IntervalAction(seconds), offset_(offset), height_(height), jumps_(jumps) {}

 private:
  void onStart() override { origin_ = placed_ = target().position(); }

  void update(float share) override {
    // Whatever moved the node since the last update shifts the origin too. Say a move of 100 from
    // 0 has placed the node at 50 and another action pushes it to 60: the origin becomes 10, and
    // the move ends at 110. Setting the position from a fixed origin would undo the push.
    origin_ += target().position() - placed_;
    placed_ = origin_ + offset_ * share + hop(height_, jumps_, share);
    target().setPosition(placed_);
  }

  Vec2 offset_;
  float height_;
  int jumps_;
  Vec2 origin_;
  Vec2 placed_;
};

// An easing can pass a share outside 0 to 1. Fading from 0 to 255 at a share of 1.1 gives about
// 280, which is clamped to 255 rather than wrapping round in a byte.
int mixByte(int from, int to, float share) {
  return std::clamp(static_cast<int>(std::lround(mix(static_cast<float>(from), static_cast<float>(to), share))), 0,
                    255);
}

Vec2 scaleOf(const Node& node) { return {node.scaleX(), node.scaleY()}; }

}  // namespace

ActionPtr call(std::function<void()> callback) {
  return atOnce([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr showSelf() {
  return atOnce([](Node& node) { node.setVisible(true); });
}

ActionPtr hideSelf() {
  return atOnce([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
  return atOnce([](Node& node) { node.removeFromParent(); });
}

// A length of zero makes the share 1 at once, so the node lands on the position with no steps
// between.
ActionPtr placeAt(Vec2 position) { return moveTo(0, position); }

ActionPtr delay(float seconds) {
  return over(seconds, [](Node&, float) {});
}

ActionPtr after(float seconds, std::function<void()> callback) {
  return sequence(delay(seconds), call(std::move(callback)));
}

// A jump of no height, so moveTo and jumpTo share one path.
ActionPtr moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0, 0); }

ActionPtr moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0, 0); }

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
  // Sets the position outright from the start and the goal, so it overrides other moves of the
  // node, unlike jumpBy.
  return change(seconds, &Node::position, [=](Node& node, Vec2 from, float share) {
    node.setPosition(mix(from, position, share) + hop(height, jumps, share));
  });
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return std::make_unique<Travel>(seconds, offset, height, jumps);
}

ActionPtr scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

ActionPtr scaleTo(float seconds, float x, float y) {
  return change(seconds, scaleOf, [=](Node& node, Vec2 from, float share) {
    node.setScale(mix(from.x, x, share), mix(from.y, y, share));
  });
}

ActionPtr scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }

ActionPtr scaleBy(float seconds, float x, float y) {
  return change(seconds, scaleOf, [=](Node& node, Vec2 from, float share) {
    // The factor grows from 1 and multiplies the starting scale: from 2 with a factor of 3,
    // halfway gives 2 * 2 = 4. A mirrored node, with a negative scale, stays mirrored under a
    // positive factor.
    node.setScale(from.x * mix(1.0F, x, share), from.y * mix(1.0F, y, share));
  });
}

ActionPtr rotateTo(float seconds, float degrees) {
  return change(seconds, &Node::rotation, [=](Node& node, float from, float share) {
    // Replaces the start by the same angle within half a turn of the goal. From 350 to 10 the
    // difference is -340, whose remainder is 20, so the node turns from -10 to 10 and not back
    // through 340 degrees.
    node.setRotation(mix(degrees - std::remainder(degrees - from, 360.0F), degrees, share));
  });
}

ActionPtr rotateBy(float seconds, float degrees) {
  // The angle is not reduced, so 720 makes two whole turns.
  return change(seconds, &Node::rotation,
                [=](Node& node, float from, float share) { node.setRotation(from + degrees * share); });
}

ActionPtr skewTo(float seconds, float x, float y) {
  return change(seconds, &Node::skew, [=](Node& node, Vec2 from, float share) {
    node.setSkew(mix(from, {x, y}, share));
  });
}

ActionPtr skewBy(float seconds, float x, float y) {
  return change(seconds, &Node::skew, [=](Node& node, Vec2 from, float share) {
    node.setSkew(from + Vec2{x, y} * share);
  });
}

ActionPtr fadeIn(float seconds) {
  return over(seconds, [](Node& node, float share) { node.setOpacity(mixByte(0, kOpaque, share)); });
}

ActionPtr fadeOut(float seconds) {
  return over(seconds, [](Node& node, float share) { node.setOpacity(mixByte(kOpaque, 0, share)); });
}

ActionPtr fadeTo(float seconds, int opacity) {
  return change(seconds, &Node::opacity,
                [=](Node& node, int from, float share) { node.setOpacity(mixByte(from, opacity, share)); });
}

ActionPtr tintTo(float seconds, Color color) {
  return change(seconds, &Node::color, [=](Node& node, Color from, float share) {
    // Mixes the three channels separately; mixByte's clamp is what makes the narrowing cast keep
    // the value.
    const auto channel = [share](int a, int b) { return static_cast<std::uint8_t>(mixByte(a, b, share)); };
    node.setColor({channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b)});
  });
}

ActionPtr blink(float seconds, int times) {
  return change(seconds, &Node::isVisible, [=](Node& node, bool wasVisible, float share) {
    // Hidden for the first half of each blink and shown for the second: with 2 blinks, shown
    // between shares 0.25 and 0.5 and again from 0.75. The end is a case of its own, because there
    // fmod gives 0, which would leave the node hidden.
    node.setVisible(share >= 1 ? wasVisible : std::fmod(share * static_cast<float>(times), 1.0F) > 0.5F);
  });
}

ActionPtr tween(float seconds, float from, float to, std::function<void(float)> report) {
  // Reports at each update, not just at the end: from 0 to 100, a share of 0.25 reports 25. Under
  // an easing that overshoots, values can pass either limit, so the callback must bear that.
  return over(seconds, [=, report = std::move(report)](Node&, float share) { report(mix(from, to, share)); });
}

}  // namespace engine
