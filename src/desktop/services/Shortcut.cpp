/*
 * Writes the desktop entry that lists the game in the applications menu, and tells whether there
 * is one. The command is escaped twice, in a fixed order: quotedArgument makes each argument one
 * word of the line, then escaped protects the whole line as a value.
 */
#include "desktop/services/Shortcut.h"

#include <filesystem>

#include "desktop/BuildSettings.h"
#include "desktop/services/UserFolders.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace sweetshop::desktop {
namespace {

std::filesystem::path entryPath() { return userDataFolder() + "/applications/sweetshop.desktop"; }

// As any value of a desktop entry.
std::string escaped(std::string_view value) {
  std::string text;
  for (const char letter : value) {
    text += letter == '\\' ? "\\\\" : letter == '\n' ? "\\n" : letter == '\r' ? "\\r" : std::string(1, letter);
  }
  return text;
}

// As one argument of its command.
std::string quotedArgument(std::string_view argument) {
  std::string text = "\"";
  for (const char letter : argument) {
    // The argument a$b becomes "a\$b" here, and escaped then doubles the backslash.
    if (std::string_view("\"`$\\").find(letter) != std::string_view::npos) text += '\\';
    // A single % would begin a field code such as %f.
    if (letter == '%') text += '%';
    text += letter;
  }
  return text + '"';
}

}  // namespace

bool shortcutExists() {
  std::error_code ignored;
  // An error while looking counts as no shortcut.
  return is_regular_file(entryPath(), ignored);
}

bool writeShortcut(const std::vector<std::string>& command, const std::string& icon) {
  std::string line;
  for (const std::string& argument : command) line += (line.empty() ? "" : " ") + quotedArgument(argument);
  std::error_code ignored;
  create_directories(entryPath().parent_path(), ignored);
  return engine::Files::writeAtomically(entryPath(),
                                        engine::format(kDesktopEntry, escaped(line).c_str(), escaped(icon).c_str()));
}

}  // namespace sweetshop::desktop
