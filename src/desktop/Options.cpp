/*
 * Turns the command line into Options, or into an exit code when the program should stop. CLI11
 * checks the values and writes them straight into options and two local strings, which are
 * converted once parsing has succeeded. The language starts as the locale's, so --lang has only to
 * overwrite it.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/Program.h"
#include "desktop/BuildSettings.h"
#include "desktop/services/UserFolders.h"
#include "engine/core/Log.h"

namespace sweetshop::desktop {
namespace {

// Differs from the EXIT_FAILURE that main returns when the game cannot start.
constexpr int kBadUsage = 2;

constexpr auto kControls = R"(Controls:
  mouse, touch screen         tap, drag, stir and rub
  left and right arrows       tilt
  space                       shake
  Esc                         back
  F11                         full screen)";

}  // namespace

std::variant<Options, int> parseOptions(int count, const char* const* arguments) {
  Options options{.language = languageOfLocale()};
  std::string size;
  std::string dataFolder;

  CLI::App app("Sweet Shop: a cooking game for children.", "sweetshop");
  app.footer(kControls);
  app.set_version_flag("--version", std::string(kGameName) + ' ' + kVersion, "Print the version and exit");
  app.add_option("--size", size, "The window in pixels, from 3:4 to 9:16 (default: 2:3, as large as fits)")
      ->option_text("WxH")
      ->check([](const std::string& text) {
        // To CLI11 an empty string means that the value passes; any other text is the error.
        return parseWindowSize(text) ? "" : "must be " + std::string(kWindowSizeRule);
      });
  app.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
  app.add_flag("--mute", options.mute, "Play no sound");
  app.add_option("--lang", options.language, "The language (default: the locale's)")
      ->option_text("en|zh|ja")
      ->check(CLI::IsMember({"en", "zh", "ja"}));
  app.add_option("--data-dir", dataFolder, "Where progress is saved (default: $XDG_DATA_HOME/sweetshop)")
      ->option_text("DIR")
      ->check([](const std::string& text) { return text.empty() ? "must name a folder" : ""; });
  app.add_flag("--verbose", options.verbose, "Log what the game does");

  try {
    app.parse(count, arguments);
  } catch (const CLI::Success& done) {
    // Help and version end the parsing by an exception too. CLI::Success derives from
    // CLI::ParseError, so it must be caught first.
    return app.exit(done);
  } catch (const CLI::ParseError& error) {
    engine::logError("%s (see --help)", error.what());
    return kBadUsage;
  }

  options.size = parseWindowSize(size);
  std::error_code ignored;
  // The shortcut repeats this path and may be started from another working directory, where a
  // relative one would lead elsewhere.
  if (!dataFolder.empty()) options.dataFolder = std::filesystem::absolute(dataFolder, ignored);
  return options;
}

std::string languageOfLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = environment(variable);
    if (locale.empty()) continue;
    // "ja_JP.UTF-8" is cut to "ja", and "C" stays whole. The first variable that is set decides,
    // even for a language the game lacks: LC_ALL=de_DE with LANG=ja_JP gives "en".
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    return language == "zh" || language == "ja" ? language : "en";
  }
  return "en";
}

}  // namespace sweetshop::desktop
