#pragma once

#include "minigames/breakout/BreakOutRules.h"
#include "minigames/shell/MiniGameScene.h"
#include "minigames/shell/ThingNodes.h"

namespace sweetshop {

// A paddle, dragged from anywhere, keeps a ball bouncing into a wall of sweets.
class MiniGameBreakOutScene : public MiniGameScene {
 public:
  static Scene* scene();

  MiniGameBreakOutScene();

  int score() const override { return rules_.score(); }

  void onTouchesBegan(Touches touches) override;
  void onTouchesMoved(Touches touches) override;

 private:
  void playFrame() override;
  void addWalls();
  void showRules();

  breakout::BreakOutRules rules_;
  Ref<Sprite> paddle_;
  ThingNodes bricks_;
  ThingNodes balls_;
  ThingNodes props_;
};

}  // namespace sweetshop
