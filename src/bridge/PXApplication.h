#pragma once

#include <optional>
#include <string>

// What the host knows of the device and the application.
namespace sweetshop::PXApplication {

// Posted with an engine::Value, a dictionary of the two keys below.
constexpr auto kRemoteNotification = "PXAPPLICATION_NOTIFICATION";
constexpr auto kRemoteNotificationContent = "PXAPPLICATION_NOTIFICATION_CONTENT";
constexpr auto kRemoteNotificationKey = "PXAPPLICATION_NOTIFICATION_KEY";

std::string getCountryCode();
std::string getLanguageCode();
std::string getDeviceID();
std::string getDeviceName();
std::string getDeviceMac();
std::string getAppID();
std::string getAppVersion();
// The host is given only the address.
void openURL(const std::string& url, bool flag = false);

// Called by the host.
void didReceiveRemoteNotification(const std::string& content, const std::optional<std::string>& key);
inline void didRegisterForRemoteNotificationsWithDeviceToken(const std::string& /*token*/) {}

// These reach no host.
inline void setLocalNotification(const std::string& /*text*/, int /*id*/, int /*seconds*/, bool /*repeat*/) {}
inline void cancelLocalNotification(int /*id*/) {}

}  // namespace sweetshop::PXApplication
