#pragma once

#include <optional>

#include "engine/Engine.h"

namespace sweetshop {

inline constexpr auto kCoinIcon = "ui/ui_jbd.png";
inline constexpr auto kDiamondIcon = "ui/ui_zsd.png";

// A sum of coins or diamonds written beside its icon. Given the room it has, from the icon to whatever ends the room,
// it keeps a little clear of both: at the centre its owner chose while that leaves it space, moved no further than it
// must when it would come too close to either side, and written smaller only when the room is too narrow for it.
class Amount : public Label {
 public:
  static Amount* create(int value, const LabelStyle& style) { return make<Amount>(value, style); }
  Amount(int value, const LabelStyle& style);

  // Across its parent, in points. With no centre it stands just clear of the icon, however many its digits.
  void keepBetween(float iconEdge, float end, std::optional<float> centre = {});
  void setAmount(int value);

 private:
  struct Room {
    float iconEdge;
    float end;
    std::optional<float> centre;
  };

  void fit();

  float fontSize_;
  std::optional<Room> room_;
};

}  // namespace sweetshop
