#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace sweetshop {

// Counts the game's starts, offers the home-screen shortcut on every third, and refreshes the configuration after a
// return from the background.
class WeakListener : public ServiceNode {
 public:
  static WeakListener* create() { return make<WeakListener>(); }

  void noteBackgroundTime();
  // Counts a start, unless the game was away only briefly.
  void checkAndShowAddToShortcut();
  void refreshConfigSoon();

 private:
  static void doCheckAndShowAddToShortcut();
  static void doRefreshConfig();

  std::int64_t backgroundTime_ = 0;
};

}  // namespace sweetshop
