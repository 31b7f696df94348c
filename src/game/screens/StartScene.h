#pragma once

#include "kit/KrIAPScene.h"

namespace sweetshop {

class PulsingButton;

// The first screen: the shop from the street, with the play button and the others popping in one after another.
class StartScene : public KrIAPScene {
 public:
  static Scene* scene();

  bool init() override;
  void onBackKey() override;

 protected:
  void onEnter() override;
  void onExit() override;
  void addToShortcut() override;

 private:
  void initTitleSpr();
  void initPlayBtn(float wait);
  void initStart3058w(float wait);
  void initShortcut(float wait);
  void initPulsingBtn(PulsingButton* button, Vec2 at, float wait);
  void initMusicBtn(float wait);

  void toStart();
  void playMiniGame();
  void showShortcutBtn();
  void musicItemClick();
  void applyMusicSwitch();

  Ref<Button> shortcutButton_;
  Ref<MenuItem> musicItem_;
};

}  // namespace sweetshop
