#pragma once

#include "minigames/shell/MiniGameBaseLayer.h"

namespace sweetshop {

// Pushed over a game, which stands still meanwhile: go on, start again, or quit with no reward.
class MiniGamePause : public MiniGameBaseLayer {
 public:
  static Scene* scene();

  bool init() override;

 private:
  void resume();
  void restart();
  void quit();

  Ref<Layer> topLayer_;
  int gameId_ = 0;
};

}  // namespace sweetshop
