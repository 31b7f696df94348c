#pragma once

#include "game/screens/PlayScene.h"

namespace sweetshop {

class LevelRoad;
class StagePot;

// The map of stages. An open level shows its task card, which leads to the hall; the bottom bar leads to the medals,
// the mini-games and the colouring book.
class MapScene : public PlayScene {
 public:
  static Scene* scene() { return Scene::with(make<MapScene>()); }

  bool init() override;

  // Puts the pot that sells the next stage on the map.
  void showStagePot();

 protected:
  void onEnterFinished() override;

 private:
  void addBottomBar();

  void selectRoom(int level);
  void PopLayerClose();
  void nextButtonCallback();
  void backCallback();
  void gotoMedalScene();
  void playMiniGame();
  void playColorGame();
  void buyStage();

  LevelRoad* road_ = nullptr;
  StagePot* pot_ = nullptr;
  PopUpSlot taskCard_;
};

}  // namespace sweetshop
