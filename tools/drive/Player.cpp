#include "drive/Player.h"

#include <algorithm>
#include <cmath>

#include "drive/Failure.h"
#include "drive/Harness.h"
#include "drive/Screens.h"
#include "engine/core/Clock.h"
#include "engine/scene/Stage.h"

namespace sweetshop::drive {
namespace {

constexpr double kLongestTurn = 900;
constexpr float kRubSpeed = 600;       // Points a second.
constexpr float kRestingSpeed = 0.5F;  // Points a step.
constexpr float kLongestEntrance = 1.5F;
constexpr int kStepsBetweenTaps = kStepsPerSecond / 2;
constexpr int kStepsPerSwing = 6;
constexpr double kShakeForce = 2.5;
constexpr Acceleration kLevel{0, 0, -1};

constexpr int kStillSteps = 3;

// Ends a routine whose screen has been left.
struct ScreenLeft {};

int stepsIn(float seconds) { return static_cast<int>(std::lround(seconds * kStepsPerSecond)); }

// Whether any corner has gone further than a resting thing would.
bool hasMoved(const std::vector<Rect>& before, const std::vector<Rect>& now) {
  if (before.size() != now.size()) return true;
  for (size_t i = 0; i < now.size(); ++i) {
    for (const Vec2 corner : {kBottomLeft, kTopRight}) {
      if (distance(before[i].at(corner), now[i].at(corner)) >= kRestingSpeed) return true;
    }
  }
  return false;
}

// The same shades, each as light or dark as it was.
bool areAlike(const std::vector<Seen>& shades, const std::vector<Seen>& others) {
  return std::ranges::equal(shades, others, [](const Seen& one, const Seen& other) {
    return one.identity == other.identity && one.opacity == other.opacity;
  });
}

Vec2 middleInWindow(const Seen& seen) {
  const Rect window = Rect::of(windowSize());
  return window.contains(seen.centre()) ? seen.centre() : seen.box.intersection(window).centre();
}

}  // namespace

Player::Player(Harness& harness) : harness_(harness) {}
Player::~Player() = default;

bool Player::sees(const Query& query) {
  harness_.launch();
  return !visibleNodes(query).empty();
}

std::optional<Seen> Player::find(const Query& query) {
  std::vector<Seen> all = findAll(query);
  if (all.empty()) return std::nullopt;
  return std::move(all.back());
}

std::vector<Seen> Player::findAll(const Query& query) {
  harness_.launch();
  return look(query);
}

Vec2 Player::window(float x, float y) {
  harness_.launch();
  return windowSize().at(x, y);
}

std::string Player::screen() {
  harness_.launch();
  return runningScreen();
}

void Player::wait(float seconds) {
  harness_.launch();
  for (int left = stepsIn(seconds); left > 0; --left) step();
}

void Player::step() {
  harness_.step();
  ++steps_;
  if (!turn_) return;
  if (wallClock() > turn_->deadline) fail("made no progress");
  // A routine plays its own screen only.
  if (turn_->routineRuns && stage().runningScene() != turn_->scene) throw ScreenLeft{};
}

void Player::waitUntil(const Condition& done, const std::string& what, float limit) {
  repeatUntil(done, {}, what, limit);
}

Seen Player::waitFor(const Query& query, float limit) {
  waitUntil(seen(query), query.description(), limit);
  return *find(query);
}

void Player::waitUntilGone(const Query& query, float limit) {
  waitUntil(gone(query), query.description() + " to go", limit);
}

void Player::repeatUntil(const Condition& done, const std::function<void()>& attempt, const std::string& what,
                         float limit) {
  harness_.launch();
  // The wall clock, because it also runs while the game is in the background.
  const double deadline = wallClock() + limit;
  while (!done()) {
    const double now = wallClock();
    if (now >= deadline) fail("gave up waiting for " + what);
    if (attempt) attempt();
    if (wallClock() == now) step();
    dismissInterruptions();
  }
}

void Player::settle() {
  waitUntil([] { return !stage().isChanging(); }, "the end of the transition");
}

void Player::fail(const std::string& why) { throw Failure((turn_ ? turn_->screen : screen()) + ": " + why); }

Condition Player::seen(const Query& query) {
  return [this, query] { return sees(query); };
}

Condition Player::gone(const Query& query) {
  return [this, query] { return !sees(query); };
}

Condition Player::left() {
  if (turn_) return turn_->isOver;
  settle();
  return [scene = Ref<Scene>(stage().runningScene())] { return stage().runningScene() != scene || scene->isLeaving(); };
}

Vec2 Player::locate(const Spot& spot) {
  const auto* query = std::get_if<Query>(&spot.place);
  return query ? middleInWindow(waitFor(*query)) : std::get<Vec2>(spot.place);
}

Vec2 Player::locateAtRest(const Spot& spot) {
  const auto* query = std::get_if<Query>(&spot.place);
  if (!query) return locate(spot);
  settle();
  Vec2 place = locate(spot);
  waitForRest([&]() -> std::optional<Pose> {
    const std::optional<Seen> now = find(*query);
    if (!now) return std::nullopt;
    place = middleInWindow(*now);
    return Pose{Rect::of(place, {})};
  });
  return place;
}

void Player::waitUntilStill(const Query& query) {
  const Query whole = withContents(query);
  waitForRest([&]() -> std::optional<Pose> {
    Pose pose;
    for (const Seen& each : findAll(whole)) pose.push_back(each.box);
    if (pose.empty()) return std::nullopt;
    return pose;
  });
}

void Player::waitUntilShadesRest(const Query& query) {
  std::vector<Seen> before = shadesOver(query);
  int still = 0;
  waitUntil(
      [&] {
        std::vector<Seen> now = shadesOver(query);
        still = areAlike(before, now) ? still + 1 : 0;
        before = std::move(now);
        return still >= kStillSteps;
      },
      "what stands over " + query.description() + " to come or go");
}

bool Player::hasFaded(const std::vector<Seen>& shades) {
  return std::ranges::any_of(shades, [this](const Seen& shade) {
    const std::optional<Seen> now = find(same(shade));
    return now ? now->opacity != shade.opacity : shade.opacity > 0;
  });
}

void Player::waitForRest(const std::function<std::optional<Pose>()>& pose) {
  std::optional<Pose> before = pose();
  // What never rests is touched on the move.
  for (int left = stepsIn(kLongestEntrance), still = 0; before && left > 0 && still < kStillSteps; --left) {
    step();
    std::optional<Pose> now = pose();
    if (!now) break;
    still = hasMoved(*before, *now) ? 0 : still + 1;
    before = std::move(now);
  }
}

void Player::touch(TouchPhase phase, Vec2 location, int finger) {
  if (phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled) {
    fingers_.erase(finger);
  } else if (phase == TouchPhase::kBegan || fingers_.contains(finger)) {
    fingers_[finger] = location;
  }
  harness_.touch(phase, location, finger);
  step();
}

Vec2 Player::fingerAt(int finger) const { return fingers_.contains(finger) ? fingers_.at(finger) : Vec2{}; }

Vec2 Player::pointFor(const Spot& spot) {
  // While it waits for an interruption, to settle or to be put away, what is meant may move, and the interruption may
  // leave by itself.
  for (;;) {
    const Vec2 place = locateAtRest(spot);
    const long long before = steps_;
    dismissInterruptions();
    if (steps_ == before) return place;
  }
}

void Player::down(const Spot& spot, int finger) {
  for (;;) {
    const Vec2 place = pointFor(spot);
    // A touch meets what is there as it goes down, before the step moves anything.
    const std::vector<Seen> shades = turn_ && spot.meant ? shadesOver(*spot.meant) : std::vector<Seen>{};
    touch(TouchPhase::kBegan, place, finger);
    // The host of a pop-up that comes or goes takes every touch, also in the step it comes, when its shade is clear.
    // One that stands still over what is meant is the routine's to answer.
    if (!hasFaded(shades)) return;
    up(finger);
    waitUntilShadesRest(*spot.meant);
  }
}

void Player::move(const Spot& spot, int finger) { touch(TouchPhase::kMoved, locate(spot), finger); }
void Player::up(int finger) { touch(TouchPhase::kEnded, fingerAt(finger), finger); }
void Player::up(const Spot& spot, int finger) { touch(TouchPhase::kEnded, locate(spot), finger); }
void Player::cancel(int finger) { touch(TouchPhase::kCancelled, fingerAt(finger), finger); }

void Player::tap(const Spot& spot) {
  down(spot);
  up();
}

void Player::tapUntil(const Spot& spot, const Condition& done, float limit) {
  const auto* query = std::get_if<Query>(&spot.place);
  const auto attempt = [&] {
    if (query && !sees(*query)) return;
    const Vec2 place = pointFor(spot);
    if (!done()) tap(place);
    for (int left = kStepsBetweenTaps; left > 0 && !done(); --left) step();
  };
  repeatUntil(done, attempt, "a tap on " + (query ? query->description() : "the window") + " to work", limit);
}

void Player::leaveBy(const Spot& spot) { tapUntil(spot, left()); }

void Player::hold(const Spot& spot, float seconds) {
  down(spot);
  wait(seconds);
  up();
}

void Player::slide(const Spot& to, float seconds, int finger) {
  const Vec2 start = fingerAt(finger);
  const Vec2 end = locate(to);
  const int steps = std::max(1, stepsIn(seconds));
  for (int i = 1; i <= steps; ++i) move(mix(start, end, static_cast<float>(i) / static_cast<float>(steps)), finger);
}

void Player::drag(const Spot& from, const Spot& to, float seconds) { dragAlong({from, to}, seconds); }

void Player::dragAlong(const std::vector<Spot>& path, float secondsPerLeg) {
  if (path.empty()) return;
  down(path.front());
  for (size_t i = 1; i < path.size(); ++i) slide(path[i], secondsPerLeg);
  up();
}

void Player::withFingerAt(Vec2 start, const std::function<void()>& gesture) {
  const bool wasDown = fingers_.contains(0);
  if (wasDown) {
    slide(start);
  } else {
    down(start);
  }
  gesture();
  if (!wasDown) up();
}

void Player::rub(Rect area, const Condition& done, float rowGap, float limit) {
  const int rows = std::max(1, static_cast<int>(std::ceil(area.height / rowGap)));
  const int stepsPerRow = std::max(4, stepsIn(area.width / kRubSpeed));
  const auto sweep = [&] {
    for (int row = 0; row < rows; ++row) {
      const float y = 1 - (static_cast<float>(row) + 0.5F) / static_cast<float>(rows);
      for (int i = 0; i <= stepsPerRow; ++i) {
        if (done && done()) return;
        const float along = static_cast<float>(i) / static_cast<float>(stepsPerRow);
        move(area.at({row % 2 == 0 ? along : 1 - along, y}));
      }
    }
  };
  withFingerAt(area.centre(), [&] { done ? repeatUntil(done, sweep, "the rubbing to work", limit) : sweep(); });
}

void Player::circle(const Spot& centre, float radius, float turns, const Condition& done) {
  const Vec2 middle = locate(centre);
  const auto pointAt = [&](float turn) {
    return middle + Vec2{std::sin(2 * kPi * turn), std::cos(2 * kPi * turn)} * radius;
  };
  withFingerAt(pointAt(0), [&] {
    const int steps = stepsIn(std::abs(turns));
    for (int i = 1; i <= steps && !(done && done()); ++i) {
      move(pointAt(turns * static_cast<float>(i) / static_cast<float>(steps)));
    }
  });
}

void Player::tilt(Acceleration reading) {
  harness_.tilt(reading);
  step();
}

void Player::tiltUntil(double x, const Condition& done, float limit) {
  harness_.tilt({x, 0, -std::sqrt(std::max(0.0, 1 - x * x))});
  waitUntil(done, "the tilting to work", limit);
  harness_.tilt(kLevel);
}

void Player::shakeUntil(const Condition& done, float limit) {
  int steps = 0;
  const auto swing = [&] {
    const double force = steps++ / kStepsPerSwing % 2 == 0 ? kShakeForce : -kShakeForce;
    tilt({force, force, kLevel.z});
  };
  repeatUntil(done, swing, "the shaking to work", limit);
  harness_.tilt(kLevel);
}

void Player::press(Key key) {
  harness_.key(key);
  step();
}

std::string Player::play() {
  settle();
  const std::string name = screen();
  const Screen* entry = findScreen(name);
  if (!entry || !entry->play) fail("the autoplayer has no way forward from this screen");

  const Scene* const scene = stage().runningScene();
  turn_ = Turn{.screen = name, .scene = scene, .isOver = left(), .deadline = wallClock() + kLongestTurn};
  try {
    // A child's finger that is still down is lifted where it is, which may finish what it began.
    while (!fingers_.empty()) up(fingers_.begin()->first);
    // A child may have taken a way out already, which the scene waits a moment before it follows.
    if (!turn_->isOver()) {
      turn_->routineRuns = true;
      try {
        dismissInterruptions();
        entry->play(*this);
      } catch (const ScreenLeft&) {
        // By a child's touch that took effect only now.
      }
      turn_->routineRuns = false;
    }
    while (!fingers_.empty()) up(fingers_.begin()->first);
    waitUntil([scene] { return stage().runningScene() != scene; }, "the next screen");
  } catch (const Failure&) {
    turn_.reset();
    while (!fingers_.empty()) cancel(fingers_.begin()->first);
    throw;
  }
  turn_.reset();
  settle();
  return screen();
}

void Player::dismissInterruptions() {
  if (!turn_ || turn_->interrupted || !fingers_.empty() || turn_->isOver()) return;
  turn_->interrupted = true;
  // One that lies under another's shade waits until that is gone, as what stands above it is meant first.
  const auto isInFront = [this](const Query& sign) { return sees(sign) && !isShaded(sign); };
  for (const Interruption& interruption : interruptions()) {
    if (!isInFront(interruption.sign)) continue;
    // A pop-up that drops or slides in has its buttons where a child would look for them only once it has arrived;
    // one that was on its way out is gone by then.
    waitUntilStill(interruption.sign);
    if (!isInFront(interruption.sign)) continue;
    // That one: another of its kind may lie under it.
    const Query shown = same(*find(interruption.sign));
    interruption.dismiss(*this);
    // Or it is left under one that has come up over it.
    waitUntil([&] { return !isInFront(shown); }, shown.description() + " to go");
  }
  turn_->interrupted = false;
}

}  // namespace sweetshop::drive
