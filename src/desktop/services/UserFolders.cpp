/*
 * Finds the user's folders from the environment, the password database and the desktop's
 * user-dirs.dirs file, and shortens paths for display. home and baseFolder cut trailing slashes,
 * so callers can append "/name" directly.
 */
#include "desktop/services/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace sweetshop::desktop {
namespace {

// "/home/a//" becomes "/home/a". For "/" nothing is found, npos + 1 wraps to 0 and the result is
// empty, which still joins correctly with "/name".
std::string withoutLastSlash(const std::string& path) { return path.substr(0, path.find_last_not_of('/') + 1); }

std::string home() {
  const std::string given = environment("HOME");
  if (!given.empty()) return withoutLastSlash(given);
  const passwd* user = getpwuid(getuid());
  return user ? withoutLastSlash(user->pw_dir) : "";
}

// A relative path in one of these variables does not count.
std::string baseFolder(const char* variable, const char* underHome) {
  const std::string given = environment(variable);
  return given.starts_with('/') ? withoutLastSlash(given) : home() + underHome;
}

}  // namespace

std::string environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

std::string userDataFolder() { return baseFolder("XDG_DATA_HOME", "/.local/share"); }

std::string userPicturesFolder() {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  constexpr std::string_view kHome = "$HOME";
  std::ifstream folders(baseFolder("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs");
  for (std::string line; std::getline(folders, line);) {
    if (!line.starts_with(kKey)) continue;
    std::string folder;
    // Removes the quotes and undoes backslash escapes within them.
    std::istringstream(line.substr(kKey.size())) >> std::quoted(folder);
    if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), home());
    // A relative value is passed over and the search goes on; without a usable line, or without
    // the file, the fallback below applies.
    if (folder.starts_with('/')) return withoutLastSlash(folder);
  }
  return home() + "/Pictures";
}

std::string withHomeAbbreviated(const std::string& path) {
  const std::string start = home();
  // The added slash keeps a home of /home/a from matching /home/ab/x, while /home/a/Pictures
  // becomes ~/Pictures.
  return !start.empty() && path.starts_with(start + '/') ? '~' + path.substr(start.size()) : path;
}

}  // namespace sweetshop::desktop
