#pragma once

#include "game/screens/PlayScene.h"
#include "game/screens/medals/MedalLayer.h"

namespace sweetshop {

// The wall of recipe medals: locked, on sale or owned. It is pushed, and pops itself.
class MedalScene : public PlayScene {
 public:
  // With `backToMap` the map takes the place of the screen below. With `autoShow` the wall offers the medal that the
  // stage has opened, and closes after the first offer.
  static Scene* scene(bool backToMap, bool autoShow) { return Scene::with(make<MedalScene>(backToMap, autoShow)); }

  MedalScene(bool backToMap, bool autoShow) : backToMap_(backToMap), closesAfterOffer_(autoShow), autoShow_(autoShow) {}

  bool init() override;
  void onBackKey() override { closeButtonCallback(); }

 protected:
  void onEnterFinished() override;

 private:
  void hangMedals();
  Sprite* makeMedal(int medal);
  Sprite* selectedSprite() const { return medalSprites_.at(static_cast<size_t>(selectedMedal_ - 1)); }

  void IceButtonCallback(int medal);
  void showPop();
  void unLockByCoin();
  void unLockByGem();
  void awardMedal();
  void showUlockAnimation(std::string_view icon, float fromAcross, float toAcross);
  void MedalLayerCloseButtonCallback();

  void DelaycloseButtonCallback();
  void closeButtonCallback();
  void popWall() const;

  bool backToMap_;
  bool closesAfterOffer_;
  bool autoShow_;
  std::vector<Sprite*> medalSprites_;
  int selectedMedal_ = 1;
  Ref<MedalLayer> medalLayer_;
  Ref<Sprite> flyingIcon_;
};

}  // namespace sweetshop
