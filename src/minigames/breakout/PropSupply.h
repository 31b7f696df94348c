#pragma once

#include <optional>

namespace sweetshop::breakout {

enum class PropKind { kExtraBall, kLauncher, kRocket };

// Decides what a broken brick drops: three of each prop in a game, and one of each at a time.
class PropSupply {
 public:
  // For a draw from 0 to 99.
  std::optional<PropKind> drop(int draw);
  // Its kind may drop again. That is never so after a prop has been missed.
  void release(PropKind kind) { stockOf(kind).inPlay = false; }

 private:
  struct Stock {
    int left = 3;
    bool inPlay = false;
  };

  // A launcher is in play until its rocket has gone.
  Stock& stockOf(PropKind kind) { return kind == PropKind::kExtraBall ? extraBalls_ : launchers_; }

  Stock extraBalls_;
  Stock launchers_;
};

}  // namespace sweetshop::breakout
