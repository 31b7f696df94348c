#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sweetshop {

// The on-screen texts in the device's language, by key.
class KrLanguages {
 public:
  // Any other language reads the English file.
  enum LanguageType { kEnglish = 0, kChinese = 1, kJapanese = 9 };

  static KrLanguages* curLanguages();

  // The key itself when it has no text.
  std::string valueForString(std::string_view key) const;
  // Files are the same in every language.
  std::string valueForFile(std::string_view name) const { return std::string(name); }

  LanguageType getLanguageType() const { return languageType_; }
  // Reads the table again, in the language that the device has now.
  void resetLanguage();

 private:
  KrLanguages() { resetLanguage(); }

  void parse(std::string_view file);

  std::map<std::string, std::string, std::less<>> texts_;
  LanguageType languageType_ = kEnglish;
};

inline std::string localized(std::string_view key) { return KrLanguages::curLanguages()->valueForString(key); }
// With the number in place of the text's "%d".
std::string localized(std::string_view key, int number);

}  // namespace sweetshop
