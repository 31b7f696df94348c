#pragma once

#include "minigames/shell/MiniGameBaseLayer.h"

namespace sweetshop {

// The rules of a game, with the button that starts it.
class MiniGameReminder : public MiniGameBaseLayer {
 public:
  // The number has no effect: the game is the one in globle_GameId. Null when that is no listed game.
  static Scene* scene(int id);

  bool init() override;

 private:
  void start();

  Ref<Layer> topLayer_;
  int gameId_ = 0;
};

}  // namespace sweetshop
