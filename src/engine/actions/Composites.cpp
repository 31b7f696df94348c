/*
 * Builds actions out of other actions: one after another, side by side, or over and over. Each
 * composite works out its length from its parts, starts them itself through startPart(), and
 * passes them time through advance(). Progress is reset in onStart(), so a composite can itself be
 * started again as a part of another.
 */
#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

// Moves `part` to `elapsed`, landing exactly on its end when that is reached. True when it is over.
bool advance(Action& part, double elapsed) {
  const bool over = part.isOverAt(elapsed);
  part.seek(over ? part.seconds() : elapsed);
  return over;
}

class Sequence final : public Action {
 public:
  // The base is initialised first, so total() still sees the steps before they are moved away.
  explicit Sequence(std::vector<ActionPtr> steps) : Action(total(steps)), steps_(std::move(steps)) {}

  void seek(double elapsed) override {
    for (; current_ < steps_.size(); ++current_) {
      Action& step = *steps_[current_];
      // After a stop, steps that take no time are still carried out, up to the first one that
      // takes some.
      if (wasStopped() && step.seconds() > 0) return;
      if (!std::exchange(currentStarted_, true)) startPart(step);
      if (!advance(step, std::max(elapsed - currentStart_, 0.0))) return;
      // The next step counts from where this one should have ended, not from `elapsed`, so no time
      // is lost. With steps of 1 and 2 seconds, seek(1.5) ends the first and puts the second at
      // 0.5.
      currentStart_ += step.seconds();
      currentStarted_ = false;
    }
  }

 private:
  static double total(const std::vector<ActionPtr>& steps) {
    double seconds = 0;
    for (const ActionPtr& step : steps) seconds += step->seconds();
    return seconds;
  }

  void onStart() override {
    current_ = 0;
    currentStart_ = 0;
    currentStarted_ = false;
  }

  std::vector<ActionPtr> steps_;
  size_t current_ = 0;
  double currentStart_ = 0;
  bool currentStarted_ = false;
};

class Spawn final : public Action {
 public:
  explicit Spawn(std::vector<ActionPtr> parts) : Action(longest(parts)), parts_(std::move(parts)) {}

  void seek(double elapsed) override {
    // A part may stop the whole action while it runs, so this is asked again before each part.
    for (size_t index = 0; index < parts_.size() && !wasStopped(); ++index) {
      // A part that is over has already landed on its end and is not moved again.
      if (!over_[index]) over_[index] = advance(*parts_[index], elapsed);
    }
  }

 private:
  static double longest(const std::vector<ActionPtr>& parts) {
    double seconds = 0;
    for (const ActionPtr& part : parts) seconds = std::max(seconds, part->seconds());
    return seconds;
  }

  void onStart() override {
    over_.assign(parts_.size(), false);
    for (const ActionPtr& part : parts_) startPart(*part);
  }

  std::vector<ActionPtr> parts_;
  std::vector<bool> over_;
};

class Repeat final : public Action {
 public:
  Repeat(double rounds, ActionPtr action)
      : Action(rounds == kEndless ? kEndless : rounds * action->seconds()),
        rounds_(rounds),
        action_(std::move(action)) {}

  void seek(double elapsed) override {
    while (round_ < rounds_ && !wasStopped()) {
      if (!std::exchange(roundStarted_, true)) startPart(*action_);
      if (!advance(*action_, std::max(elapsed - roundStart_, 0.0))) return;
      // One call can finish several rounds: for an action of 1 second, seek(2.25) ends two and
      // puts the third at 0.25.
      roundStart_ += action_->seconds();
      roundStarted_ = false;
      ++round_;
      // An endless repeat of something that takes no time does it once a step.
      if (rounds_ == kEndless && action_->isOverAt(0)) return;
    }
  }

 private:
  void onStart() override {
    round_ = 0;
    roundStart_ = 0;
    roundStarted_ = false;
  }

  double rounds_;
  ActionPtr action_;
  double round_ = 0;
  double roundStart_ = 0;
  bool roundStarted_ = false;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }

ActionPtr spawn(std::vector<ActionPtr> parts) { return std::make_unique<Spawn>(std::move(parts)); }

ActionPtr repeat(int times, ActionPtr action) { return std::make_unique<Repeat>(times, std::move(action)); }

ActionPtr forever(ActionPtr action) { return std::make_unique<Repeat>(Action::kEndless, std::move(action)); }

}  // namespace engine
