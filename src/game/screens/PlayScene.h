#pragma once

#include "game/screens/TitleBarLayer.h"
#include "game/screens/VideoGetCoin.h"
#include "kit/KrIAPScene.h"

namespace sweetshop {

// A screen of the shop. It reports itself to analytics on every entry, may carry the title bar and the coin bag, and
// sends the host's rewards to whichever of them it has.
class PlayScene : public KrIAPScene {
 public:
  // Null until added.
  TitleBarLayer* titleBar() const { return titleBar_; }
  VideoGetCoin* coinBag() const { return coinBag_; }

 protected:
  // The wallpaper under its awning, filling the window.
  void addShopWall();
  TitleBarLayer* addTitleBar(Node* parent, int z = 50);
  // After the title bar.
  VideoGetCoin* addCoinBag(VideoGetCoin::Place place, Node* parent, int z = 49);

  // A video ended that the screen itself began, after the title bar's setIsGetCoin(false). The bag is then put away.
  virtual void itemVideoFinished(int /*type*/) {}

  void onEnter() override;
  void videoDismissNext(int type) override;
  void didCloseRewardFromBee7Next(int value) override;

 private:
  Ref<TitleBarLayer> titleBar_;
  Ref<VideoGetCoin> coinBag_;
};

}  // namespace sweetshop
