#pragma once

#include "minigames/shell/MiniGameDelegates.h"
#include "minigames/shell/panels/MiniGamePanel.h"

namespace sweetshop {

// Says that the game has ended. Its OK leads to the delegate's ToResult.
class MiniGameGameOver : public MiniGamePanel {
 public:
  static Scene* scene(MiniGameGameOverDelegate* delegate) { return Scene::with(make<MiniGameGameOver>(delegate)); }

  explicit MiniGameGameOver(MiniGameGameOverDelegate* delegate);
};

}  // namespace sweetshop
