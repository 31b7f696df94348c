/*
 * Draws the left part of a picture in proportion to a percentage, which an interval action can
 * change over time.
 */
#include "engine/widgets/ProgressBar.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFull = 100;

class Progress final : public IntervalAction {
 public:
  Progress(float seconds, float from, float to) : IntervalAction(seconds), from_(from), to_(to) {}

 private:
  void update(float share) override {
    // On a node that is no progress bar the action does nothing.
    if (auto* bar = dynamic_cast<ProgressBar*>(&target())) bar->setPercent(mix(from_, to_, share));
  }

  float from_;
  float to_;
};

}  // namespace

// Written so that a NaN fails the comparison and becomes 0.
void ProgressBar::setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, kFull) : 0; }

void ProgressBar::draw(Renderer& renderer, const Affine& toWorld) {
  // Source and target are the same rectangle, so the picture is uncovered and not squeezed: 25
  // percent of a width of 200 shows the first 50.
  const Rect shown{0, 0, frame().size.width * percent_ / kFull, frame().size.height};
  drawPart(renderer, toWorld, shown, shown);
}

ActionPtr progress(float seconds, float fromPercent, float toPercent) {
  return std::make_unique<Progress>(seconds, fromPercent, toPercent);
}

}  // namespace engine
