/*
 * Asks the host about the device and the application, where each text is empty if the host cannot
 * answer, and passes a remote notification from the host on to the game's observers.
 */
#include "bridge/PXApplication.h"

#include "bridge/HostCall.h"
#include "engine/core/Notifications.h"
#include "engine/storage/Settings.h"

namespace sweetshop::PXApplication {

std::string getCountryCode() { return callHost<std::string>("getCountryCode"); }
std::string getLanguageCode() { return callHost<std::string>("getLanguageCode"); }
std::string getDeviceID() { return callHost<std::string>("getDeviceID"); }
std::string getDeviceName() { return callHost<std::string>("getDeviceName"); }
std::string getDeviceMac() { return callHost<std::string>("getDeviceMac"); }
std::string getAppID() { return callHost<std::string>("getAppID"); }
std::string getAppVersion() { return callHost<std::string>("getAppVersion"); }
void openURL(const std::string& url, bool /*flag*/) { callHost("openURL", url); }

void didReceiveRemoteNotification(const std::string& content, const std::optional<std::string>& key) {
  engine::Value::Dictionary details{{kRemoteNotificationContent, content}};
  // Without a key the entry is left out altogether, so observers must expect a dictionary with the
  // content alone. An empty key is still added.
  if (key) details.push_back({kRemoteNotificationKey, *key});
  engine::notifications().post(kRemoteNotification, engine::Value(std::move(details)));
  // Must stay after the post, to take in what observers have flushed by then.
  engine::settings().commitFlushed();
}

}  // namespace sweetshop::PXApplication
