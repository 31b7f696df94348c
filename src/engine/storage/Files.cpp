/*
 * Turns asset names into paths, reads and writes whole files, and records the assets that were not
 * found. locate() tries the search folders, then the asset folder, and remembers hits; find() adds
 * the report of a miss, and read() the loading. One mutex guards the folders, the remembered paths
 * and the record. It is not recursive, so find() and read() must call locate() and reportMissing()
 * without holding it.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

constexpr auto kIndexName = "index.txt";

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

bool isAbsolute(std::string_view name) { return name.starts_with('/'); }

bool isFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string withSlash(std::string_view folder) {
  std::string path(folder);
  if (!path.ends_with('/')) path += '/';
  return path;
}

std::string absoluteFolder(std::string_view folder) {
  std::error_code error;
  const auto path = std::filesystem::absolute(folder, error);
  return withSlash(error ? folder : path.native());
}

std::optional<std::string> readWhole(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rbe"));
  struct stat status {};
  // Folders and pipes are refused, as their size does not tell how much can be read.
  if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::string bytes(static_cast<size_t>(status.st_size), '\0');
  // A short read is a failure, but an empty file gives an empty string, not nullopt.
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
  return bytes;
}

bool writeWhole(const std::string& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "wbe"));
  // fwrite() returns 0 for no bytes, which would pass for a failure. fflush() has to come before
  // fsync(), which knows nothing of the stream's own buffer.
  return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

void Files::setAssetFolder(std::string_view folder) {
  const std::scoped_lock lock(mutex_);
  assetPath_ = absoluteFolder(folder);
  located_.clear();
}

void Files::addSearchPath(std::string_view folder) {
  const std::scoped_lock lock(mutex_);
  std::string path = withSlash(folder);
  if (std::ranges::find(searchPaths_, path) != searchPaths_.end()) return;
  searchPaths_.push_back(std::move(path));
  // A name already found in the asset folder itself may also exist in the new folder, which is
  // searched before it.
  located_.clear();
}

std::optional<std::string> Files::checkAssetFolder() const {
  const std::scoped_lock lock(mutex_);
  const auto index = readWhole(assetPath_ + kIndexName);
  if (!index || index->empty()) {
    return format("the asset folder %s is incomplete: it has no list of contents, %s", assetPath_.c_str(), kIndexName);
  }
  std::vector<std::string> absent;
  std::istringstream lines(*index);
  for (std::string name; std::getline(lines, name);) {
    // Listed names are looked up directly below the asset folder, not in the search paths. With
    // three absent, the message names the first and adds "and 2 more".
    if (!name.empty() && !isFile(assetPath_ + name)) absent.push_back(name);
  }
  if (absent.empty()) return std::nullopt;
  const std::string others = absent.size() > 1 ? format(" and %zu more", absent.size() - 1) : "";
  return format("the asset folder %s is incomplete: it lacks %s%s", assetPath_.c_str(), absent.front().c_str(),
                others.c_str());
}

void Files::setWritableFolder(std::string_view folder) {
  const std::scoped_lock lock(mutex_);
  writablePath_ = absoluteFolder(folder);
  std::error_code reportedByTheFirstWrite;
  std::filesystem::create_directories(writablePath_, reportedByTheFirstWrite);
}

std::string Files::writablePath() const {
  const std::scoped_lock lock(mutex_);
  return writablePath_;
}

bool Files::exists(std::string_view name) const { return locate(name).has_value(); }

std::optional<std::string> Files::find(std::string_view name) {
  auto path = locate(name);
  if (!path && !isAbsolute(name)) reportMissing(name);
  return path;
}

std::optional<std::string> Files::read(std::string_view name) {
  const auto path = find(name);
  if (!path) return std::nullopt;
  auto bytes = readWhole(*path);
  if (!bytes) logError("cannot read %s: %s", path->c_str(), std::strerror(errno));
  return bytes;
}

void Files::reportMissing(std::string_view name) {
  const std::scoped_lock lock(mutex_);
  if (std::ranges::find(missing_, name) != missing_.end()) return;
  // The stored copy is what gets logged, because %s needs a terminated string and a view need not
  // be one.
  logError("missing asset \"%s\"", missing_.emplace_back(name).c_str());
}

std::vector<std::string> Files::takeMissing() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(missing_, {});
}

bool Files::writeAtomically(const std::string& path, std::string_view bytes) {
  // In the same folder, so that rename() stays within one file system and replaces the old file in
  // one move.
  const std::string temporary = path + ".part";
  if (writeWhole(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  // Comes before unlink(), which may change errno.
  logError("cannot write %s: %s", path.c_str(), std::strerror(errno));
  unlink(temporary.c_str());
  return false;
}

std::optional<std::string> Files::locate(std::string_view name) const {
  std::string key(name);
  // Files outside the package come and go, so they are never remembered.
  if (isAbsolute(name)) return isFile(key) ? std::optional(key) : std::nullopt;

  const std::scoped_lock lock(mutex_);
  if (const auto known = located_.find(key); known != located_.end()) return known->second;
  // With no asset folder set, the paths below would be relative to the working directory.
  if (assetPath_.empty()) return std::nullopt;
  for (const std::string& folder : searchPaths_) {
    // Folders are tried in the order they were added: with "hd/" as a search path, "ui/coin.png"
    // is first tried as "hd/ui/coin.png".
    if (std::string path = assetPath_ + folder + key; isFile(path)) return located_[key] = std::move(path);
  }
  if (std::string path = assetPath_ + key; isFile(path)) return located_[key] = std::move(path);
  // A miss is not remembered, so a file that appears later is still found.
  return std::nullopt;
}

Files& files() { return immortal<Files>(); }

}  // namespace engine
