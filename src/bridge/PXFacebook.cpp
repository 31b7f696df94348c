/*
 * Sends social requests to the host by method name, and notes first who is to hear the result. All
 * requests share one listener, so a new request replaces the listener of the one before, even with
 * null.
 */
#include "bridge/PXFacebook.h"

#include "bridge/HostCall.h"
#include "engine/core/Notifications.h"
#include "engine/storage/Settings.h"

namespace sweetshop {

PXFacebookDelegate::~PXFacebookDelegate() {
  // The check keeps an older listener's destruction from removing a newer one.
  if (PXFacebook::delegateFacebook == this) PXFacebook::delegateFacebook = nullptr;
}

namespace PXFacebook {

PXFacebookDelegate* delegateFacebook = nullptr;

namespace {

template <typename... Arguments>
void request(PXFacebookDelegate* listener, std::string_view method, const Arguments&... arguments) {
  // Set before the call, so that a host that answers during it already finds the new listener.
  delegateFacebook = listener;
  callHost(method, arguments...);
}

}  // namespace

// This query and logout bypass request(), and so leave the current listener in place.
bool isSessionOpen() { return callHost<bool>("isSessionOpenFB"); }
void logout() { callHost("logoutFB"); }
void login(PXFacebookDelegate* listener) { request(listener, "loginFB"); }
void getFriends(PXFacebookDelegate* listener) { request(listener, "getFriendsFB"); }
void shareScore(int score, PXFacebookDelegate* listener) { request(listener, "shareScoreFB", score); }

void sharePicture(const std::string& picture, const std::string& message, PXFacebookDelegate* listener) {
  request(listener, "sharePictureFB", picture, message);
}

void shareAppLink(const std::string& link, const std::string& message, PXFacebookDelegate* listener) {
  request(listener, "shareAppLinkFB", link, message);
}

void sendRequest(const std::string& title, const std::string& message, const std::string& recipients,
                 const std::string& suggestions, const std::string& data, PXFacebookDelegate* listener) {
  request(listener, "sendRequestFB", title, message, recipients, suggestions, data);
}

void handleRequestData(const std::string& text) {
  // An empty text posts nothing, but the settings are still committed.
  if (!text.empty()) engine::notifications().post(kRequestNotification, text);
  engine::settings().commitFlushed();
}

}  // namespace PXFacebook
}  // namespace sweetshop
