#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::string readFile(const Path& path);

/// Creates the folders on the way, and never leaves half a file under the final name.
void writeFile(const Path& path, std::string_view bytes);

/// The files at any depth under `folder` whose names end in `suffix`, sorted. A missing folder has none.
std::vector<Path> filesUnder(const Path& folder, std::string_view suffix = "");

}  // namespace bake
