#pragma once

#include "kit/engagement/PulsingButton.h"

namespace sweetshop {

// Opens the more-games page as soon as it is touched. It is hidden unless the remote configuration asks for it.
class MoreGamesButton : public PulsingButton {
 public:
  static MoreGamesButton* create() { return make<MoreGamesButton>(); }

  MoreGamesButton();

  // Shows the page, or says that it has not been loaded.
  static void toMore();
  static void sayNotLoaded();
};

}  // namespace sweetshop
