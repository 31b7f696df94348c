#pragma once

#include "kit/popups/PopUpSlot.h"

namespace sweetshop::lq {

// Offers, once a day, a box whose button plays a rewarded video.
class DailyBonusNode : public Node {
 public:
  enum class BonusType {
    kOpensItself,
    kTitleButton,  // A badge on its parent, for a box that was closed unwatched today.
  };

  // Adds nothing when there is no bonus to be had.
  static void CreatDailyBonusBox(Node* parent, BonusType type);

  explicit DailyBonusNode(BonusType type) : type_(type) {}
  bool init() override { return !isRewardBonusTody(); }

  void addToParentNode(Node* parent);
  void showDailyBox();
  void closeDailyBox() { box_.close(); }
  void canceVideo();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  // Whether there is nothing to offer. A node that opens by itself also begins the new day.
  bool isRewardBonusTody();
  Node* createDailyBox();
  void createTitleBtn();
  void wathcVideo();
  void showVideoNow();
  void setGetTodayBonus();

  BonusType type_;
  PopUpSlot box_;
  Sprite* badge_ = nullptr;
  bool gotBonus_ = false;
  bool shownToday_ = false;
};

}  // namespace sweetshop::lq
