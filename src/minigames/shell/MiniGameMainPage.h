#pragma once

#include "minigames/shell/MiniGameBaseLayer.h"
#include "minigames/shell/MiniGameImageLabelSprite.h"
#include "minigames/shell/MiniGameScrollView.h"

namespace sweetshop {

// The way into the mini-games: the diamond total and a cell for each game. After a game that paid, the diamonds fly
// from its cell and are counted in before the page can be used.
class MiniGameMainPage : public MiniGameBaseLayer, public MiniGameScrollViewDelegate {
 public:
  // The number has no effect: the page shows every listed game. Without `keepProp` the prize at stake is dropped.
  static Scene* scene(int cells, bool keepProp);
  static MiniGameMainPage* create() { return make<MiniGameMainPage>(); }

  bool init() override;
  void update(float seconds) override;

  int numberOfCellInScrollView(MiniGameScrollView* /*view*/) override { return static_cast<int>(games_.size()); }
  int numberOfCellInARow(MiniGameScrollView* /*view*/) override { return 2; }
  Size sizeOfCellInScrollView(MiniGameScrollView* /*view*/) override { return {152, 152}; }
  MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) override;

 private:
  void selectCellInScrollItemMenuCallFunc(int id);
  void closeMainPage();

  void moveCoinToAim();
  void addCoinUpdate();
  void finishCounting();

  std::vector<int> games_;
  Ref<Layer> topLayer_;
  MiniGameImageLabelSprite* diamondLabel_ = nullptr;
  Vec2 aim_;  // Where the diamonds fly to, in the top layer.
  Ref<Sprite> marker_;
  Ref<Sprite> flyingGem_;
  int shownDiamonds_ = 0;
  int countStep_ = 1;
  bool counting_ = false;
};

}  // namespace sweetshop
