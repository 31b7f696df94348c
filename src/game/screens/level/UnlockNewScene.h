#pragma once

#include "game/screens/PlayScene.h"

namespace sweetshop {

// The celebration of a new stage, pushed over the screen that opened it. It leads to the map, or first to the medal
// wall when the stage brings a medal.
class UnlockNewScene : public PlayScene {
 public:
  static Scene* scene() { return Scene::with(make<UnlockNewScene>()); }

  bool init() override;
  void onBackKey() override { closeButtonCallback(); }

 private:
  void addBackdrop();
  void addStageBanner(int newStage);
  void addCustomerCard(int newStage);
  void closeButtonCallback();
};

}  // namespace sweetshop
