#pragma once

#include "engine/Engine.h"

namespace sweetshop::desktop {

// A line or two that drops in at the top of the window and goes by itself. It takes no touch.
class Notice : public Node {
 public:
  enum class Mood { kDone, kSorry };

  // In place of the one that is showing.
  static void show(Mood mood, const std::string& text);

  Notice(Mood mood, const std::string& text);
};

}  // namespace sweetshop::desktop
