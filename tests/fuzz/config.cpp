// The reader of the configuration document that the server sends and the settings keep.

#include <cstdlib>

#include "FuzzInput.h"
#include "app/AppConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sweetshop::AppConfig& config = *sweetshop::AppConfig::getInstance();
  config.initConfig(textOf(data, size));
  // Banners never change faster than every two seconds, whatever the document says.
  if (config.getHBannerShowTime() < 2) std::abort();
  return 0;
}
