/*
 * Reads and writes whole files as raw bytes and lists folders in a stable order. Package.cpp
 * relies on the draft-then-rename in writeFile().
 */
#include "bake/core/Files.h"

#include <algorithm>
#include <fstream>

#include "bake/core/Error.h"

namespace bake {

std::string readFile(const Path& path) {
  std::string bytes(std::filesystem::file_size(path), '\0');
  std::ifstream file(path, std::ios::binary);
  // An empty file reads zero bytes and succeeds; a missing one has already thrown in file_size().
  if (!file.read(bytes.data(), std::ssize(bytes))) throw Error("cannot read " + path.string());
  return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const Path draft = path.string() + ".draft";
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  file.close();
  // Tested only after close(), because the last buffered bytes may fail to reach the disk there.
  if (!file) throw Error("cannot write " + path.string());
  std::filesystem::rename(draft, path);
}

std::vector<Path> filesUnder(const Path& folder, std::string_view suffix) {
  std::vector<Path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.')) files.push_back(entry.path());
  }
  // Directory order is unspecified, and "like" lines depend on which file comes first.
  std::ranges::sort(files);
  return files;
}

}  // namespace bake
