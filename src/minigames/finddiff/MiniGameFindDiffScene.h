#pragma once

#include "minigames/shell/MiniGameScene.h"

namespace sweetshop {

// A grid of one picture hides another that is nearly the same. Every third find makes the grid larger.
class MiniGameFindDiffScene : public MiniGameScene {
 public:
  static Scene* scene();

  MiniGameFindDiffScene();

  int score() const override { return 2 * found_; }

  void onTouchesBegan(Touches touches) override;

 private:
  static constexpr int kSeconds = 45;

  void playFrame() override;
  int secondsLeft() const override { return clock_.secondsLeft(); }

  void InitPicMatrix();
  void choose(Sprite* picture);

  MiniGameClock clock_{kSeconds};
  Ref<Sprite> marker_;
  std::vector<Ref<Sprite>> pictures_;
  Sprite* oddPicture_ = nullptr;
  int lastPairId_ = -1;
  int found_ = 0;
  int framesToNextGrid_ = 0;
};

}  // namespace sweetshop
