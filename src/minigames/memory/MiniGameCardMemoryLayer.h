#pragma once

#include "kit/MiniGamePurchaseFinishedDelegate.h"
#include "minigames/memory/MiniGameCardItem.h"
#include "minigames/shell/MiniGameScene.h"

namespace sweetshop {

// Sixteen cards lie face down in eight pairs. Every two that do not match cost a point.
class MiniGameCardMemoryLayer : public MiniGameScene, public MiniGamePurchaseFinishedDelegate {
 public:
  static Scene* scene();

  MiniGameCardMemoryLayer();

  int score() const override { return score_; }

  // Offers the unlock panel.
  void restMenu();
  void purchaseFinished(Node* /*node*/) override {}

 private:
  void playFrame() override;
  void turn(MiniGameCardItem* card);
  bool isPairSettled() const;

  std::vector<MiniGameCardItem*> cards_;
  MiniGameCardItem* firstItem_ = nullptr;
  MiniGameCardItem* secondItem_ = nullptr;
  int score_ = 60;
};

}  // namespace sweetshop
