#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

// What the programs that host the game in a window of their own have in common.
namespace sweetshop {

// Of the running program, with every link resolved.
std::string programPath();
// Beside the program in a build, and under share/ once it is installed.
std::string assetFolderOfProgram();

inline constexpr auto kWindowSizeRule = "WIDTHxHEIGHT, from 3:4 to 9:16 and 120 to 4096 pixels a side, such as 640x960";

// Reads "640x960". Nothing for anything but a size that the screens are laid out for.
std::optional<engine::PixelSize> parseWindowSize(std::string_view text);

}  // namespace sweetshop
