#pragma once

#include "minigames/shell/panels/MiniGamePanel.h"

namespace sweetshop {

// Tells which level the present game needs; the first, when no game has been chosen.
class MiniGameLevel : public MiniGamePanel {
 public:
  static Scene* scene() { return Scene::with(make<MiniGameLevel>()); }

  MiniGameLevel();

  void close() { dismiss(); }
};

}  // namespace sweetshop
