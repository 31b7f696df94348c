#pragma once

#include "game/screens/PlayScene.h"

namespace sweetshop {

class HallBgLayer;

// Where every order begins and ends. Once the customers have taken their places it offers the way to the cleaning or,
// when nobody is left to serve, shows the level's result.
class HallScene : public PlayScene {
 public:
  static Scene* scene() { return Scene::with(make<HallScene>()); }

  bool init() override;
  void onBackKey() override { backCallback(); }

  // The mini-game between two animal guests.
  void purchaseFinished(Node* /*node*/) override { miniGameUnlocked_ = true; }
  static void playMiniGameToUnlock();
  void skipMiniGame();

 protected:
  void onEnter() override;
  void videoDismissNext(int type) override;

 private:
  void addBar();
  void addRoom();
  void addMedalButton();

  void beginCallFunc();
  void nextButtonCallback();
  void gotoNextSceneCallBack();
  void setBarTouchEnabled(bool enabled);
  void gotoMedalScene();
  void albumCallback();
  void backCallback();

  void showResultBoard();
  void nextGame();
  void retryGame();
  void giveUpGame();

  void upgradeHall();
  void warnOfTooFewCoins(int missing);
  void upgradeHallProcessedCallback();
  void PopLayerClose();

  HallBgLayer* room_ = nullptr;
  ColorLayer* blackout_ = nullptr;
  Button* medalButton_ = nullptr;
  PopUpSlot dialog_;
  PopUpSlot resultBoard_;
  bool miniGameUnlocked_ = false;
};

}  // namespace sweetshop
