/*
 * Saves a picture in an album folder under a fresh name. The source is read first, so an
 * unreadable one leaves no trace; then claimName creates an empty file, which the picture's bytes
 * go into.
 */
#include "desktop/services/Album.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace sweetshop::desktop {
namespace {

std::string dateAndTime() {
  const auto now = static_cast<std::time_t>(engine::wallClock());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // Built from the buffer and the length that strftime returns. The time reads like "14.07.09".
  return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local)};
}

// Creating the file is what claims its name, so nothing that is there, or comes meanwhile, is ever replaced.
std::optional<std::string> claimName(const std::string& start, const std::string& extension) {
  // A second picture within the same second gets " (2)" before its extension. Only a name already
  // taken leads to another try; any other error ends the loop.
  for (int copy = 1;; ++copy) {
    const std::string path = start + (copy > 1 ? engine::format(" (%d)", copy) : "") + extension;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0) {
      close(file);
      return path;
    }
    if (errno == EEXIST) continue;
    engine::logError("cannot write %s: %s", path.c_str(), std::strerror(errno));
    return std::nullopt;
  }
}

}  // namespace

bool copyIntoAlbum(const std::string& picture, const std::string& album) {
  const std::optional<std::string> bytes = engine::files().read(picture);
  if (!bytes) return false;
  std::error_code ignored;
  // A failure here shows up in claimName, which cannot create its file and logs why.
  std::filesystem::create_directories(album, ignored);
  const auto path = claimName(album + '/' + dateAndTime(), std::filesystem::path(picture).extension());
  if (!path) return false;
  if (engine::Files::writeAtomically(*path, *bytes)) return true;
  // Takes away the claimed name, which would otherwise stay as an empty picture.
  std::filesystem::remove(*path, ignored);
  return false;
}

}  // namespace sweetshop::desktop
