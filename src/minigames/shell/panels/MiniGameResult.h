#pragma once

#include "minigames/shell/panels/MiniGamePanel.h"

namespace sweetshop {

// A finished game's score, best score and reward. The reward is paid on leaving it, once.
class MiniGameResult : public MiniGamePanel {
 public:
  static Scene* scene(int score, int reward, int best) {
    return Scene::with(make<MiniGameResult>(score, reward, best));
  }

  MiniGameResult(int score, int reward, int best);

  void update(float /*seconds*/) override { ++frames_; }

  // To a new main page, which counts the reward in.
  void Quit();
  // To the game whose restart id is the present game id, if there is one.
  void Restart();

 private:
  bool isReady() const;
  void payAndLeaveFor(const std::function<Scene*()>& next);
  void upLoadData();

  int gameId_;
  int reward_;
  int frames_ = 0;
};

}  // namespace sweetshop
