#pragma once

#include <string>

namespace sweetshop::desktop {

// Copies a picture file into the folder, under a new name that tells the date. False, and logged, on failure.
bool copyIntoAlbum(const std::string& picture, const std::string& album);

}  // namespace sweetshop::desktop
