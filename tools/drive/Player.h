#pragma once

#include <functional>
#include <map>
#include <optional>
#include <variant>

#include "drive/Sight.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace engine {
class Scene;
}

namespace sweetshop::drive {

class Harness;

using Condition = std::function<bool()>;

// Where a finger goes: a point of the window, or the middle of something seen or to be looked for.
struct Spot {
  Spot(Vec2 point) : place(point) {}
  Spot(float x, float y) : place(Vec2{x, y}) {}
  Spot(const Seen& seen) : place(seen.centre()), meant(same(seen)) {}
  Spot(const Query& query) : place(query), meant(query) {}
  Spot(const char* picture) : Spot(Query(picture)) {}
  Spot(const std::string& picture) : Spot(Query(picture)) {}

  std::variant<Vec2, Query> place;
  // What is to be touched there, unless the spot is a bare point.
  std::optional<Query> meant;
};

// Plays as a child does: it looks at the visible nodes, and touches and tilts. Whatever it waits for in vain throws a
// Failure that names the screen. Times are seconds of the game.
class Player {
 public:
  static constexpr float kPatience = 30;

  explicit Player(Harness& harness);
  ~Player();

  // Looking. Of several matches, the one drawn last is meant.

  bool sees(const Query& query);
  std::optional<Seen> find(const Query& query);
  std::vector<Seen> findAll(const Query& query);  // In drawing order.
  // The point at these fractions of the window.
  Vec2 window(float x, float y);
  // The running screen's class name.
  std::string screen();

  // Waiting.

  void wait(float seconds);
  void step();
  // `what` completes "gave up waiting for ...".
  void waitUntil(const Condition& done, const std::string& what, float limit = kPatience);
  Seen waitFor(const Query& query, float limit = kPatience);
  void waitUntilGone(const Query& query, float limit = kPatience);
  // Does `attempt`, and at least one step, again and again.
  void repeatUntil(const Condition& done, const std::function<void()>& attempt, const std::string& what,
                   float limit = kPatience);
  // Until no change of scene is under way.
  void settle();
  [[noreturn]] void fail(const std::string& why);

  // Conditions, for the operations that take one.

  Condition seen(const Query& query);
  Condition gone(const Query& query);
  // The scene that is running now has been left, or is about to be.
  Condition left();

  // One touch event, then one step. A query is waited for; `down` also lets it come to rest and, in play, puts away the
  // interruptions, looking for it again after every wait. In play, where a pop-up that was coming or going stood over
  // what `down` meant, and so took the touch, it lifts the finger, lets the pop-up arrive and puts it away, or lets it
  // go, and touches again.

  void down(const Spot& spot, int finger = 0);
  void move(const Spot& spot, int finger = 0);
  void up(int finger = 0);
  void up(const Spot& spot, int finger = 0);
  void cancel(int finger = 0);

  // Gestures.

  void tap(const Spot& spot);
  // Taps twice a second, whenever it is in sight.
  void tapUntil(const Spot& spot, const Condition& done, float limit = kPatience);
  // Taps until the screen is left. Does nothing when a routine's screen has been left already.
  void leaveBy(const Spot& spot);
  void hold(const Spot& spot, float seconds);
  // Moves a finger that is down along a straight line, with one move event in each step.
  void slide(const Spot& to, float seconds = 0.3F, int finger = 0);
  void drag(const Spot& from, const Spot& to, float seconds = 0.3F);
  void dragAlong(const std::vector<Spot>& path, float secondsPerLeg = 0.3F);

  // These two use the finger that is down, say on a tool, and leave it down; with none they put one down and lift it.

  // To and fro over the area, in rows at most `rowGap` apart: once, or until `done`.
  void rub(Rect area, const Condition& done = {}, float rowGap = 12, float limit = 2 * kPatience);
  // Clockwise from the top, or the other way for negative turns, a turn a second. It stops early when `done`.
  void circle(const Spot& centre, float radius, float turns, const Condition& done = {});

  // The accelerometer's reading from now on, then one step.
  void tilt(Acceleration reading);
  // Tilts to the left (below 0) or the right until `done`, then holds the device level again.
  void tiltUntil(double x, const Condition& done, float limit = kPatience);
  void shakeUntil(const Condition& done, float limit = kPatience);
  // The key, then one step.
  void press(Key key);

  // Finishes the running screen by its routine, and answers the next one once that has settled.
  std::string play();

 private:
  // Where things are: a box for each.
  using Pose = std::vector<Rect>;

  Vec2 locate(const Spot& spot);
  Vec2 locateAtRest(const Spot& spot);
  // Where to touch: at rest, with no interruption left to put away, and looked for again after every wait.
  Vec2 pointFor(const Spot& spot);
  // Until what matches, with all that is inside it, has come to rest.
  void waitUntilStill(const Query& query);
  // Steps until the shades drawn over what matches have stayed as they are a few steps: a pop-up has come or gone.
  void waitUntilShadesRest(const Query& query);
  // Whether any of those shades has turned lighter or darker since it was seen, or has gone from a shade to nothing.
  bool hasFaded(const std::vector<Seen>& shades);
  // Steps until the pose has stayed put a few steps, for an entrance's time at most; or until there is none.
  void waitForRest(const std::function<std::optional<Pose>()>& pose);
  void touch(TouchPhase phase, Vec2 location, int finger);
  Vec2 fingerAt(int finger) const;
  void withFingerAt(Vec2 start, const std::function<void()>& gesture);
  void dismissInterruptions();

  Harness& harness_;
  std::map<int, Vec2> fingers_;
  long long steps_ = 0;

  // The screen that play() is at.
  struct Turn {
    std::string screen;
    const Scene* scene = nullptr;
    Condition isOver;
    double deadline = 0;
    bool routineRuns = false;
    bool interrupted = false;
  };
  std::optional<Turn> turn_;
};

}  // namespace sweetshop::drive
