/*
 * Makes the temporary asset folder and points the engine at it, once, on first use.
 */
#include "FuzzInput.h"

#include "engine/core/Device.h"
#include "engine/storage/Files.h"

const TempFolder& assetFolder() {
  static const TempFolder folder;
  static const bool ready = [] {
    engine::setDeviceLanguage("en");
    engine::files().setAssetFolder(folder.path());
    return true;
  }();
  (void)ready;
  return folder;
}
