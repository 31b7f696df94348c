#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/render/Image.h"

namespace sweetshop::desktop {

// What the command line asks for.
struct Options {
  std::optional<engine::PixelSize> size;
  bool fullscreen = false;
  bool mute = false;
  bool verbose = false;
  std::string language;
  std::optional<std::string> dataFolder;  // Absolute.
};

// The options; or, once the help, the version or one line on a bad option is printed, the code to exit with.
std::variant<Options, int> parseOptions(int count, const char* const* arguments);

// "zh" or "ja" when the locale's messages are in that language, and otherwise "en".
std::string languageOfLocale();

}  // namespace sweetshop::desktop
