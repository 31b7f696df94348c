#pragma once

#include "game/screens/ButtonBehindDialogs.h"

namespace sweetshop {

class StepScene;

// An invisible button over the whole step. It is shown with a hint, so that the next tap only puts the hint away.
class HintDismissButton : public ButtonBehindDialogs {
 public:
  static HintDismissButton* addTo(StepScene& step);

  using ButtonBehindDialogs::ButtonBehindDialogs;
};

}  // namespace sweetshop
