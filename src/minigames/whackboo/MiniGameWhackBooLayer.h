#pragma once

#include "minigames/shell/MiniGameScene.h"
#include "minigames/whackboo/MiniGameWhackItem.h"

namespace sweetshop {

// Coins, clocks and bombs pop out of nine holes in waves, to be tapped or let be.
class MiniGameWhackBooLayer : public MiniGameScene {
 public:
  static Scene* scene();

  MiniGameWhackBooLayer();

  int score() const override { return score_; }

 private:
  static constexpr int kSeconds = 45;

  void playFrame() override;
  int secondsLeft() const override { return clock_.secondsLeft(); }

  void addHole(Vec2 centre);
  void createWhack();

  whackboo::WavePlanner planner_;
  MiniGameClock clock_{kSeconds};
  std::vector<MiniGameWhackItem*> items_;
  int playSeconds_ = 0;  // Unlike the clock, no item changes it.
  int score_ = 0;
};

}  // namespace sweetshop
