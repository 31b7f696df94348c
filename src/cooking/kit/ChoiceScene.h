#pragma once

#include <set>
#include <span>
#include <vector>

#include "cooking/kit/Settlement.h"
#include "cooking/kit/StepScene.h"
#include "cooking/kit/Tool.h"
#include "game/screens/dialogs/CBPopLayer.h"
#include "game/state/DuvuzArIAP.h"
#include "kit/widgets/ButtonScrollView.h"

namespace sweetshop {

// Things to choose from, of which all but the first few are locked until they are bought or freed by a video.
struct ItemSet {
  int count;
  const char* thumbnails;  // A file or a frame, with %d for the item's number.
  DuvuzArIAP::Family flags;
  CBPopLayer::Kind kind;
  int firstNumber = 1;
  int freeCount = 2;
  int (*price)(int index) = [](int) { return 40; };  // In diamonds.

  std::string thumbnail(int index) const { return format(thumbnails, index + firstNumber); }
};

// What the pickers and the toppings scenes share: items that may be locked, an undo button, and the settlement for the
// scene that ends its chain.
class ChoiceScene : public StepScene {
 public:
  using StepScene::StepScene;

  // The mini-games' unlock panel has been paid for the item that was offered last.
  void purchaseFinished(Node* node) override;

 protected:
  // A button for each item, with a padlock on the locked ones.
  ButtonScrollView::Buttons makeItems(const ItemSet& set);
  // What a tap on an item's button does.
  void chooseItem(const ItemSet& set, int index, Node* button);
  // At every tap on an item, before its lock is looked at.
  virtual void itemTapped() {}
  // The item is open. Unlocking one does not pick it.
  virtual void itemPicked(int index) = 0;
  // The number by which KrMiniGameIAP knows the first of the items on show, for those that the mini-games can unlock.
  virtual std::optional<int> firstProTool() const { return {}; }

  // At the window's left edge, that many reference points up, with the coin bag resting above it. It sounds by itself.
  // Its touch goes before the items', so where it would reach down over a control that keepUndoAbove names, it rises
  // to rest clear above it.
  Button* addUndoButton(float y, Callback undo, ControlEvent trigger = ControlEvent::kUpInside,
                        Vec2 anchor = kBottomLeft);
  // The one that addUndoButton added; null before.
  Button* undoButton() const { return undo_; }
  // Controls that stand lower than the undo button, such as the items of a bar along the bottom, whose touches it
  // would otherwise take where it reaches down over them. Before or after the button is added.
  void keepUndoAbove(std::span<Node* const> controls);

  // For nextMenuClick. The plan's `next` is taken when the player closes the order-finished pop-up.
  void settleOrder(Skips skips = Skips::kCharged);

  void itemVideoFinished(int type) override;

 private:
  // The locked item that was tapped last.
  struct Offer {
    ItemSet set;
    int index;
    Ref<Node> button;
  };

  bool isLocked(const ItemSet& set, int index) const;
  void offerUnlock(const Offer& offer);
  void BuyPopLayerClose();
  void clockToollCallBack();
  void freeTool();
  void freeOfferForVisit();
  void showNoVideoWarning();

  // Rests the undo button where it was placed, or as much higher as keeps it clear of the controls under it.
  void restUndo();

  std::optional<Offer> offer_;
  Button* undo_ = nullptr;
  float undoPlacedAt_ = 0;  // Before it rises.
  std::vector<Ref<Node>> underUndo_;
  std::set<std::string> freedForVisit_;  // By thumbnail.
  PopUpSlot unlockDialog_;
  PopUpSlot noVideoWarning_;
};

}  // namespace sweetshop
