#pragma once

#include "kit/engagement/LQBonusMenuItem.h"

namespace sweetshop {

// The hall's lower right corner. It offers a rewarded video when one is ready, and otherwise the free bonus.
class BonusCorner : public Menu {
 public:
  // The callback runs whenever a bonus may have changed the coins.
  static BonusCorner* create(Callback refreshCounters) { return make<BonusCorner>(std::move(refreshCounters)); }

  explicit BonusCorner(Callback refreshCounters);

  static void showBonusLayer();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  // Answers whether it is the video that shows.
  bool showOffer();
  void watchForVideo();
  void onVideoClick();
  void bonusButtonRefresh();

  Callback refreshCounters_;
  Ref<LQBonusMenuItem> bonusItem_;
  Ref<MenuItem> videoItem_;
};

}  // namespace sweetshop
