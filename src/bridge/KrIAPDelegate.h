#pragma once

namespace sweetshop {

// Receives the rewards that the host reports.
class KrIAPDelegate {
 public:
  // Gives the receiver's role up, so that nothing is ever delivered to a destroyed screen.
  virtual ~KrIAPDelegate();

  virtual void receivedRewardFromBee7(int coins) = 0;
  virtual void didCloseRewardFromBee7(int value) = 0;
  virtual void changeTotalMoneyFromTJ(int /*coins*/) {}
  virtual void videoDismiss(int /*type*/) {}
  virtual void receivedRewardFromWebGameSuccessorFail(bool success, int coins) = 0;
};

// The receiver: the screen that was initialised or entered last, or null.
extern KrIAPDelegate* gCurIAP;

}  // namespace sweetshop
