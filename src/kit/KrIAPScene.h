#pragma once

#include "bridge/KrIAPDelegate.h"
#include "kit/Layout.h"
#include "kit/LqAdBarLayer.h"
#include "kit/MiniGamePurchaseFinishedDelegate.h"
#include "kit/Navigation.h"
#include "kit/popups/PopUpSlot.h"

namespace sweetshop {

// A layer that takes the back and menu keys.
class KrKeyPadScence : public Layer {
 public:
  KrKeyPadScence() { setKeysEnabled(true); }
};

// What the game's screens derive from. The screen that was initialised or entered last receives the host's rewards,
// pays them and tells the player; it also offers the home-screen shortcut when that is due. A subclass's init, onEnter
// and onExit call these first.
class KrIAPScene : public KrKeyPadScence, public KrIAPDelegate, public MiniGamePurchaseFinishedDelegate {
 public:
  bool init() override;

  // What a video that ended with this type pays: 50, 10 or nothing.
  static int coinsForVideo(int type);
  // A number in the reward dialogs' digits.
  static Node* creatPicNum(int number);

  void videoDismiss(int type) final;
  void receivedRewardFromBee7(int coins) final;
  void didCloseRewardFromBee7(int value) final;
  void receivedRewardFromWebGameSuccessorFail(bool success, int coins) final;
  void purchaseFinished(Node* /*node*/) override {}

  void showMoregamesLayer();

 protected:
  void onEnter() override;
  void onExit() override;

  // Each follows the host's report by a moment, when the coins are already paid. The first shows the reward dialog.
  virtual void videoDismissNext(int type);
  virtual void didCloseRewardFromBee7Next(int /*value*/) {}
  virtual void receivedRewardFromWebGameNext(bool /*success*/, int /*coins*/) {}

  bool isShortcutPromptOpen() const { return shortcutPrompt_.isOpen(); }
  void showAddToShortcut();
  virtual void addToShortcut();
  void closeAddToShortcut() { shortcutPrompt_.close(); }

  LqAdBarLayer* adBarLayer() const { return adBarLayer_; }

 private:
  void willShowAddToShortcut();
  void addAdBarLayer();
  void popLayerClose() { rewardDialog_.close(); }

  int videoType_ = 0;
  int offerWallValue_ = 0;
  int webGameCoins_ = 0;
  bool webGameSucceeded_ = false;
  PopUpSlot shortcutPrompt_;
  PopUpSlot rewardDialog_;
  Ref<LqAdBarLayer> adBarLayer_;
};

}  // namespace sweetshop
