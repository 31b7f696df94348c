#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// The vocabulary of motion:
//
//   cake->run(sequence(fadeIn(2.4F), delay(0.5F), call([this] { showNextItem(); })));
//
// An action reads the state that it starts from when its turn comes, not when it is made.
namespace engine {

// At once.

ActionPtr call(std::function<void()> callback);
ActionPtr showSelf();
ActionPtr hideSelf();
ActionPtr removeSelf();
ActionPtr placeAt(Vec2 position);

// Over time. The "by" moves add to whatever else moves the node meanwhile.

ActionPtr delay(float seconds);
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float x, float y);
ActionPtr scaleBy(float seconds, float factor);
ActionPtr scaleBy(float seconds, float x, float y);
ActionPtr rotateTo(float seconds, float degrees);  // The short way round.
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr skewTo(float seconds, float x, float y);
ActionPtr skewBy(float seconds, float x, float y);
ActionPtr fadeIn(float seconds);   // From 0.
ActionPtr fadeOut(float seconds);  // From 255.
ActionPtr fadeTo(float seconds, int opacity);
ActionPtr tintTo(float seconds, Color color);
ActionPtr blink(float seconds, int times);  // Ends as visible as it began.

// Reports a value that runs from `from` to `to`.
ActionPtr tween(float seconds, float from, float to, std::function<void(float value)> report);

// Shows pictures (files or sheet frames) one after another on a sprite.
enum class AfterAnimation { kKeepLastFrame, kRestore };
ActionPtr animate(const std::vector<std::string>& pictures, float secondsPerFrame,
                  AfterAnimation after = AfterAnimation::kKeepLastFrame);

// Of other actions. When a callback stops a sequence (or removes its node), the steps that take no time and come
// straight after it still run; nothing later does.

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);  // Side by side.
ActionPtr repeat(int times, ActionPtr action);
ActionPtr forever(ActionPtr action);

template <class... More>
std::vector<ActionPtr> actionList(More... actions) {
  std::vector<ActionPtr> list;
  list.reserve(sizeof...(actions));
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
  return sequence(actionList(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr spawn(ActionPtr first, More... more) {
  return spawn(actionList(std::move(first), std::move(more)...));
}

// sequence(delay(seconds), call(callback))
ActionPtr after(float seconds, std::function<void()> callback);

// Easings, of an action that ends.

ActionPtr easeIn(float rate, ActionPtr action);
ActionPtr easeOut(float rate, ActionPtr action);
ActionPtr easeInOut(float rate, ActionPtr action);
ActionPtr easeSineIn(ActionPtr action);
ActionPtr easeSineOut(ActionPtr action);
ActionPtr easeSineInOut(ActionPtr action);
ActionPtr easeExponentialIn(ActionPtr action);
ActionPtr easeBackIn(ActionPtr action);
ActionPtr easeBackOut(ActionPtr action);
ActionPtr easeBounceOut(ActionPtr action);

}  // namespace engine
