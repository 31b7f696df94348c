#pragma once

#include <vector>

#include "engine/Engine.h"

namespace sweetshop {

// The free bonus: the player picks one of three presents, sees what was in it and in the others, and the layer removes
// itself. It keeps every touch from the screen behind.
class LQ_BonusLayer : public Layer {  // NOLINT(readability-identifier-naming)
 public:
  static LQ_BonusLayer* create() { return make<LQ_BonusLayer>(); }

  LQ_BonusLayer();

  // The coins for a roll from 1 to 100, after that many earlier bonuses.
  static int rewardFor(int roll, int bonusesTaken);

 private:
  void InitBox();
  void setBoxesEnabled(bool enabled);
  void OpenBox(MenuItem* picked);
  void boxOpenEnd(Sprite* box);
  void addCoinsMoveEnd();

  Ref<Layer> boxLayer_;
  std::vector<Ref<MenuItem>> closedBoxes_;
  int reward_ = 0;
};

}  // namespace sweetshop
