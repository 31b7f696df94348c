#pragma once

#include "minigames/birdfly/BirdFlyGameLayer.h"
#include "minigames/birdfly/Scenery.h"
#include "minigames/shell/MiniGameScene.h"

namespace sweetshop {

// A bird rises while a finger is down, and gathers time to fly as far as it can.
class MiniGameBirdFlyScene : public MiniGameScene {
 public:
  static Scene* scene();

  MiniGameBirdFlyScene();

  int score() const override { return playLayer_->rules().score(); }

 private:
  void onPlayStarted() override { playLayer_->start(); }
  void playFrame() override;
  int secondsLeft() const override { return playLayer_->rules().secondsLeft(); }

  Ref<birdfly::Scenery> scenery_;
  Ref<birdfly::BirdFlyGameLayer> playLayer_;
};

}  // namespace sweetshop
