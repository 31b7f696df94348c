#pragma once

#include <string>
#include <vector>

// The game's entry in the user's applications menu.
namespace sweetshop::desktop {

bool shortcutExists();
// False, and logged, on failure.
bool writeShortcut(const std::vector<std::string>& command, const std::string& icon);

}  // namespace sweetshop::desktop
