#pragma once

#include <array>
#include <set>

#include "cleaning/dirt/ScarSprite.h"
#include "cleaning/tools/ItemsBarSprite.h"
#include "game/screens/PlayScene.h"
#include "game/screens/dialogs/WarningPopLayer.h"

namespace sweetshop {

// Where every order begins: one table, whose four kinds of dirt are cleaned away in the order of the tool bar and paid
// for. It leads to the order's second table, if it has one, and then to the ingredient shop.
class CleanDirtyScene : public PlayScene, public ScarSpriteDelegate, public ItemsBarSpriteDelegate {
 public:
  static constexpr int kToolCount = 4;

  static Scene* scene() { return Scene::with(create()); }
  static CleanDirtyScene* create() { return make<CleanDirtyScene>(); }
  bool init() override;

  void scarIsFixed(ScarSprite* scar) override;
  void scarProcessedStep(ScarSprite* scar, TrayStep step) override;
  void pushbacktool(Tool* tool) override { toolsBar_->pushBackToolAnimated(tool); }
  void bottomBarFalse() override { toolsBar_->setEnabled(false); }
  void bottomBarTrue() override { toolsBar_->setEnabled(true); }
  Node* itemsBarItemAtIndex(ItemsBarSprite* bar, int index) override;

 private:
  using Gesture = void (ScarSprite::*)(Vec2 point, ToolBarTool* tool);

  void addControls();
  void addRoom();
  void addToolShelf();
  void addTable();

  ToolBarTool* toolAt(int slot) const;
  void tellEveryScar(Gesture gesture, ToolBarTool* tool);
  void showAllClean();

  void askToSettle(void (WarningPopLayer::*question)());
  void PopLayerClose();
  void showSettlement();
  void retryGame();
  void giveUpGame();
  void showPelple();
  void revealCustomer();

  LevelInfo levelInfo_;
  std::map<ScarType, std::vector<ScarSprite*>> scarSprites_;
  std::array<bool, kToolCount> kindDone_{};  // By the bar's slots.
  std::set<const ScarSprite*> reported_;
  ItemsBarSprite* toolsBar_ = nullptr;
  PlateSprite* plateSprite_ = nullptr;
  Ref<Sprite> nextArrow_;
  PopUpSlot popLayer_;
};

}  // namespace sweetshop
