#pragma once

#include "minigames/shell/MiniGameScene.h"
#include "minigames/sorting/SortingRules.h"

namespace sweetshop {

// The front item of a queue is swiped to the side where its box stands.
class MiniGameSortingScene : public MiniGameScene {
 public:
  static Scene* scene();

  MiniGameSortingScene();

  int score() const override { return rules_.sortedCount(); }

  void onTouchesBegan(Touches touches) override;
  void onTouchesMoved(Touches touches) override;
  void onTouchesEnded(Touches touches) override;

 private:
  static constexpr int kSeconds = 45;

  void playFrame() override;
  int secondsLeft() const override { return clock_.secondsLeft(); }

  void addBoxes();
  void addNewActors();
  void swipe(bool toTheRight);
  void finishSorting();

  sorting::SortingRules rules_;
  MiniGameClock clock_{kSeconds};
  Ref<Layer> topLayer_;
  std::vector<Sprite*> boxes_;
  std::deque<Ref<Sprite>> actors_;  // As the rules' queue.
  std::optional<int> finger_;       // The one that is followed, until it lifts.
  bool fingerUsed_ = false;         // It has made its swipe.
  int busyFrames_ = 0;
  bool rightSwipe_ = false;
};

}  // namespace sweetshop
