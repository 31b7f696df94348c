/*
 * Keeps what the host has set in one shared Device, which each function reaches through
 * immortal().
 */
#include "engine/core/Device.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

struct Device {
  std::string language = "en";
  MessageBoxHandler messageBox;
};

}  // namespace

// The reference is to the stored string itself, so a later setDeviceLanguage() changes what it
// shows.
const std::string& deviceLanguage() { return immortal<Device>().language; }

void setDeviceLanguage(std::string code) { immortal<Device>().language = std::move(code); }

void showMessageBox(const std::string& text, const std::string& title) {
  // A std::function that was never set, or set to an empty one, tests as false.
  if (const auto& handler = immortal<Device>().messageBox) {
    handler(text, title);
  } else {
    logError("%s: %s", title.c_str(), text.c_str());
  }
}

void setMessageBoxHandler(MessageBoxHandler handler) { immortal<Device>().messageBox = std::move(handler); }

}  // namespace engine
