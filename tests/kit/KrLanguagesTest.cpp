/*
 * Checks which language file the text lookup reads and what it gives when the file, the key or a
 * well-formed entry is missing. Each test writes its files into a temporary asset folder first,
 * then sets the language, and only then looks texts up.
 */
#include "kit/KrLanguages.h"

#include <gtest/gtest.h>

#include "engine/core/Device.h"
#include "engine/storage/Files.h"
#include "support/TempFolder.h"

namespace sweetshop {
namespace {

class KrLanguagesTest : public testing::Test {
 protected:
  // The folder member is declared below but is built before this body runs, so its path is ready
  // here.
  KrLanguagesTest() { engine::files().setAssetFolder(folder.path()); }

  static void speak(const char* language) {
    engine::setDeviceLanguage(language);
    KrLanguages::curLanguages()->resetLanguage();
  }

  TempFolder folder;
};

TEST_F(KrLanguagesTest, ReadsOneFileAndFallsBackToEnglishThenToTheKey) {
  speak("ja");
  EXPECT_EQ(localized("milk"), "milk");

  folder.write("en.txt", R"("milk" = "Milk"; "egg" = "Egg";)");
  folder.write("jp.txt", R"("milk" = "ミルク";)");
  speak("ja");
  EXPECT_EQ(localized("milk"), "ミルク");
  // The Japanese file lacks this key and the English one has it, yet the key itself comes back:
  // English replaces a whole missing file, not single entries.
  EXPECT_EQ(localized("egg"), "egg");
  speak("fr");
  EXPECT_EQ(localized("milk"), "Milk");
  speak("zh");
  EXPECT_EQ(localized("milk"), "Milk");
  // An empty file counts like a missing one, so English is still read.
  folder.write("zh.txt", "");
  speak("zh");
  EXPECT_EQ(localized("milk"), "Milk");
  folder.write("zh.txt", R"("milk" = "牛奶";)");
  speak("zh");
  EXPECT_EQ(localized("milk"), "牛奶");
}

TEST_F(KrLanguagesTest, KeepsWellFormedEntriesAndDropsTheRest) {
  const std::string longText(20'000, 'x');
  folder.write("en.txt", R"(A comment; with a semicolon
    "twice" = "first"; "twice"="second";
    "You Need %d Coins" = "  %d more
coins";
    "empty" = ""; "spaced" = "" ; ";
    "no text" = ; "no gap""text"; "unclosed" = "text; "bare;
    "long" = ")" + longText + R"(";
    "last" = "no semicolon"
  )");
  speak("en");
  EXPECT_EQ(localized("twice"), "second");
  EXPECT_EQ(localized("You Need %d Coins"), "  %d more\ncoins");
  EXPECT_EQ(localized("long"), longText);
  EXPECT_EQ(localized("last"), "no semicolon");
  // An empty text is dropped like a malformed one, so the lookup gives the key and never a blank.
  for (const char* key : {"empty", "spaced", "no text", "no gap", "unclosed", "bare"}) EXPECT_EQ(localized(key), key);
}

}  // namespace
}  // namespace sweetshop
