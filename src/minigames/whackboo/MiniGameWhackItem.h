#pragma once

#include "engine/Engine.h"
#include "minigames/whackboo/WavePlanner.h"

namespace sweetshop {

// What rises out of one hole, stays up for a moment and sinks again.
class MiniGameWhackItem : public MenuItem {
 public:
  struct Reward {
    int points = 0;
    int seconds = 0;
  };

  static MiniGameWhackItem* createCardItem(Vec2 home) { return make<MiniGameWhackItem>(home); }

  explicit MiniGameWhackItem(Vec2 home);

  // In its hole, and ready for a wave.
  bool isFree() const { return !isVisible(); }
  void goOut(whackboo::Kind kind, int playSeconds);
  // Answers a tap. It is worth nothing unless the item is fully up and has no armour left.
  Reward whack();

 private:
  void goIn();
  void bSelectedAndFadeOut();
  void displayScore();
  void rest();

  Vec2 home_;
  whackboo::Kind kind_ = whackboo::kCoin;
  bool armoured_ = false;
  bool tappable_ = false;
};

}  // namespace sweetshop
