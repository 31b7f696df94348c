#pragma once

#include "minigames/jump/JumpGameLayer.h"
#include "minigames/shell/MiniGameScene.h"

namespace sweetshop {

// A frog, steered by tilting, bounces from sweet to sweet up the sky until it falls.
class MiniGameJumpScene : public MiniGameScene {
 public:
  static Scene* scene();

  MiniGameJumpScene();

  int score() const override;

 private:
  void onPlayStarted() override { playLayer_->start(); }
  void playFrame() override;

  Ref<jump::JumpGameLayer> playLayer_;
};

}  // namespace sweetshop
