#pragma once

#include "coloring/book/PDChangeColorMenuItem.h"

// The buttons along the top of the colouring screen. They stand a little shrunken, and have their full size under the
// finger.
namespace sweetshop {

inline constexpr auto kToolPlate = "draw_dbt2.png";
inline constexpr auto kLitToolPlate = "draw_dbt2_1.png";

void setToolLooks(MenuItem& item, const Layers& plain, const Layers& pressed);
MenuItem* toolButton(const Layers& plain, const Layers& pressed, Callback onTap);
PDChangeColorMenuItem* stampToolButton(int stamp, Callback onTap);

}  // namespace sweetshop
