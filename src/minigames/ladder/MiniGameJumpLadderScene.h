#pragma once

#include <deque>

#include "minigames/ladder/LadderProp.h"
#include "minigames/shell/MiniGameScene.h"

namespace sweetshop {

// A bunny hops up a stair of clouds, one step or two at a time, and must not land on a bomb.
class MiniGameJumpLadderScene : public MiniGameScene {
 public:
  static Scene* scene();

  MiniGameJumpLadderScene();

  int score() const override { return rules_.score(); }

 private:
  void playFrame() override;
  int secondsLeft() const override { return rules_.secondsLeft(); }

  void addButtons();
  Sprite* addDecoration();
  // Those that the rules have and the window has not, that far from where they will come to rest.
  void addNewSteps(Vec2 offset);

  void hop(int steps);
  void scroll(Vec2 shift);
  void land();
  void explode(Node* step);
  void setButtonsEnabled(bool enabled);

  ladder::LadderRules rules_;
  Ref<Layer> gameLayer_;
  Ref<Sprite> figure_;
  Ref<Sprite> meadow_;
  Ref<MenuItem> oneStep_;
  Ref<MenuItem> twoSteps_;
  std::deque<Ref<ladder::LadderProp>> steps_;  // As the rules' stair.
  std::deque<Ref<Sprite>> decorations_;
};

}  // namespace sweetshop
