#pragma once

#include "minigames/shell/MiniGameSharedService.h"
#include "minigames/shell/panels/MiniGamePanel.h"

namespace sweetshop {

// Offers to play the mini-games for a prize, and makes that the prize at stake.
class MiniGameCommomPopLayer : public MiniGamePanel {
 public:
  static Scene* scene(MiniGamePropInfo* prop);

  MiniGameCommomPopLayer();

 private:
  void UseThisProp();
  void ClosePopLayer() { dismiss(); }
};

}  // namespace sweetshop
