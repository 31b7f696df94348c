#pragma once

#include <string>

// The user's own folders, by the freedesktop.org conventions. None ends with '/', and none need exist yet.
namespace sweetshop::desktop {

// Empty when unset.
std::string environment(const char* variable);

std::string userDataFolder();
std::string userPicturesFolder();

// With "~" for the home folder.
std::string withHomeAbbreviated(const std::string& path);

}  // namespace sweetshop::desktop
