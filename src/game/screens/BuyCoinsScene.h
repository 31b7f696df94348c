#pragma once

#include "game/screens/PlayScene.h"

namespace sweetshop {

// Lists the ways to get coins: a video, or the mini-games.
class BuyCoinsScene : public PlayScene {
 public:
  static Scene* scene();
  // Has it rise over `screen`, which may be any node of it.
  static void pushOver(Node* screen);

  bool init() override;
  void onBackKey() override { closeButtonCallback(); }

  void showFbFinishedPopLayer();

 protected:
  void onEnter() override;
  void videoDismissNext(int type) override;

 private:
  void fillRow(Node* row, int index);
  void watchVideo();
  void showNoVideoWarning();
  void buyPopLayerClose();
  void closeButtonCallback();

  CoinCounter* coinLabel_ = nullptr;
  TableView* table_ = nullptr;
  PopUpSlot dialog_;
};

}  // namespace sweetshop
