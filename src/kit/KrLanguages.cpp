#include "kit/KrLanguages.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/storage/Files.h"

namespace sweetshop {
namespace {

// Takes the text before the next separator, or all that is left, off the front. The separator goes too.
std::string_view takeUpTo(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

// Takes the next run between quotes that is not empty.
std::string_view takeRun(std::string_view& entry) {
  std::string_view run;
  while (run.empty() && !entry.empty()) run = takeUpTo(entry, '"');
  return run;
}

std::string readLanguageFile(const char* name) { return engine::files().read(name).value_or(""); }

}  // namespace

KrLanguages* KrLanguages::curLanguages() {
  static KrLanguages instance;
  return &instance;
}

std::string KrLanguages::valueForString(std::string_view key) const {
  const auto found = texts_.find(key);
  return found != texts_.end() ? found->second : std::string(key);
}

void KrLanguages::resetLanguage() {
  const std::string& code = engine::deviceLanguage();
  languageType_ = code == "zh" ? kChinese : code == "ja" ? kJapanese : kEnglish;
  std::string file;
  if (languageType_ != kEnglish) file = readLanguageFile(languageType_ == kChinese ? "zh.txt" : "jp.txt");
  if (file.empty()) file = readLanguageFile("en.txt");
  texts_.clear();
  parse(file);
}

// An entry is `"key" = "text";`, and whatever stands between entries is ignored.
void KrLanguages::parse(std::string_view file) {
  while (!file.empty()) {
    takeUpTo(file, '"');
    std::string_view entry = takeUpTo(file, ';');
    entry = entry.substr(0, entry.rfind('"'));  // What follows the last quote is no closed text.
    const std::string_view key = takeRun(entry);
    takeRun(entry);
    const std::string_view text = takeRun(entry);
    if (!text.empty()) texts_[std::string(key)] = text;
  }
}

std::string localized(std::string_view key, int number) {
  std::string text = localized(key);
  const size_t slot = text.find("%d");
  return slot == std::string::npos ? text : text.replace(slot, 2, std::to_string(number));
}

}  // namespace sweetshop
