/*
 * Adds an invisible button, twice the device size, that puts the step's hint away and then hides
 * itself.
 */
#include "cooking/smoothies/HintDismissButton.h"

#include "cooking/kit/StepScene.h"

namespace sweetshop {
namespace {

constexpr auto kNothing = "uiall/invisable.png";
constexpr int kPriority = -129;  // Before every button and menu of the step.

}  // namespace

HintDismissButton* HintDismissButton::addTo(StepScene& step) {
  auto* button =
      make<HintDismissButton>(ButtonSpec{.normal = kNothing, .size = kSizeDevice * 2, .priority = kPriority});
  button->onTap([&step, button] {
    step.hideHint();
    // It stays in the layer, so a screen can show it again with another hint.
    button->setVisible(false);
  });
  return place(step.bottomLayer(), button, {.at = kCentre, .z = 100});
}

}  // namespace sweetshop
