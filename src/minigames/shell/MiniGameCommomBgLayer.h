#pragma once

#include "minigames/shell/MiniGameImageLabelSprite.h"

namespace sweetshop {

// The head-up display over a game: the pause button, the clock, the score and, while a prize is at stake, the target.
class MiniGameCommomBgLayer : public Layer {
 public:
  static MiniGameCommomBgLayer* creatUILayer(bool hasTimer, int seconds) {
    return make<MiniGameCommomBgLayer>(hasTimer, seconds);
  }

  MiniGameCommomBgLayer(bool hasTimer, int seconds);

  // They show from its next frame on. One that is below 0 leaves what is shown.
  void getScoreAndTimer(int seconds, int score);

  // Whether the pause button has been pressed, and has stopped every sound, since this was last asked.
  bool takePaused() { return std::exchange(paused_, false); }

  void update(float seconds) override;

 private:
  void addTarget(Node* topLayer, float gameBarHeight);
  void pause();

  MiniGameImageLabelSprite* timerLabel_ = nullptr;
  MiniGameImageLabelSprite* scoreLabel_ = nullptr;
  int seconds_;
  int score_ = 0;
  int lastTickSecond_ = 11;  // The last ten seconds tick, each only once.
  bool paused_ = false;
};

}  // namespace sweetshop
