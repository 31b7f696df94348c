#pragma once

namespace sweetshop {

inline constexpr auto kCoinIcon = "ui/ui_jbd.png";
inline constexpr auto kDiamondIcon = "ui/ui_zsd.png";

}  // namespace sweetshop
