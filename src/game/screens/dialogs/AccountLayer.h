#pragma once

#include "game/screens/dialogs/Dialog.h"

namespace sweetshop {

// The cleaning game's settlement: a row for each task, a stamp, and two ways on. Whichever button is pressed first
// pays the tasks that were done, before the opener's own handler runs. It has no cancel button.
class AccountLayer : public Dialog {
 public:
  struct Task {
    std::string picture;
    int coins = 0;
    bool done = false;
  };

  static AccountLayer* create() { return make<AccountLayer>(); }
  AccountLayer();

  // These two appear when every task was done,
  Button* getNextButton() const { return nextButton_; }
  Button* getRetryButton1() const { return retryButton1_; }
  // and these when one was skipped.
  Button* getGiveUpButton() const { return giveUpButton_; }
  Button* getRetryButton2() const { return retryButton2_; }

  void setPicture(const std::vector<Task>& tasks);
  int getAllGetCoins() const { return allGetCoins_; }

 private:
  Button* addWayOn(const ButtonLook& look, float across);
  void addRow(const Task& task, int index, float wait);
  void showVerdict(std::string_view stamp, std::initializer_list<Button*> buttons, float wait);
  void AddCoin();

  Button* nextButton_ = nullptr;
  Button* retryButton1_ = nullptr;
  Button* giveUpButton_ = nullptr;
  Button* retryButton2_ = nullptr;
  int allGetCoins_ = 0;
  bool paid_ = false;
};

}  // namespace sweetshop
