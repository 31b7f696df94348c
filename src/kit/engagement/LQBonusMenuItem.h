#pragma once

#include <optional>

#include "engine/Engine.h"

namespace sweetshop {

// Posted when a bonus is picked, and again when its coins have been shown.
inline constexpr auto kBonusButtonRefresh = "NOTIFICATION_BONUSBUTTON_REFRESH";

// The button that counts down to the next free bonus, and glows when it is due. The first comes after an hour, each
// later one after a day, and there are ten.
class LQBonusMenuItem : public MenuItem {
 public:
  static LQBonusMenuItem* create(MenuItemSpec spec) { return make<LQBonusMenuItem>(std::move(spec)); }

  explicit LQBonusMenuItem(MenuItemSpec spec);

  static int bonusesTaken();
  static bool isUsedUp();
  // The seconds from one bonus to the next.
  static int waitLength();
  // The seconds left, starting the first wait if need be. None when the clock stands before the wait's start.
  static std::optional<int> getLastTimeCountdown();
  // Counts a bonus as taken, and starts the next wait.
  static void CountDownAgain();
  // "01:02:03"
  static std::string formatlastTime(int seconds);

  void setEnabled(bool enabled) override;

 protected:
  void onEnter() override;

 private:
  void refresh();

  Ref<Sprite> present_;
  Ref<Label> countdown_;
  Ref<Sprite> glow_;
};

}  // namespace sweetshop
