// The reader of the quoted key-and-text language files.

#include "FuzzInput.h"
#include "kit/KrLanguages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  assetFolder().write("en.txt", textOf(data, size));
  sweetshop::KrLanguages::curLanguages()->resetLanguage();
  (void)sweetshop::localized("milk");
  (void)sweetshop::localized("You Need %d Coins", -2147483647 - 1);
  return 0;
}
