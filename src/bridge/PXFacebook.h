#pragma once

#include <string>
#include <vector>

namespace sweetshop {

struct PXFBFriend {
  bool bInstalled = false;
  std::string uid;
  std::string devices;
};

// Hears how a request to the social network ended.
class PXFacebookDelegate {
 public:
  // Stops listening, so that no result is delivered to a destroyed listener.
  virtual ~PXFacebookDelegate();

  virtual void fbShareScoreDidFinish() {}
  virtual void fbShareScoreDidFailed() {}
  virtual void fbSharePictureDidFailed() {}
  virtual void fbSharePictureDidFinish() {}
  virtual void fbShareAppLinkDidFailed() {}
  virtual void fbShareAppLinkDidFinish() {}
  virtual void fbGetFriendsDidFailed(const std::string& /*error*/) {}
  virtual void fbGetFriendsDidFinish(const std::vector<PXFBFriend>& /*friends*/) {}
  virtual void fbSendRequstDidFinish(const std::string& /*request*/) {}
  virtual void fbSendRequstDidFailed(const std::string& /*error*/) {}
  virtual void fbLoginDidFailed(const std::string& /*error*/) {}
  // The profile's five texts and two numbers, in the host's order.
  virtual void fbLoginDidFinish(const std::vector<std::string>& /*texts*/, int /*first*/, int /*second*/) {}
};

namespace PXFacebook {

// Posted with the request's text.
constexpr auto kRequestNotification = "PXFACEBOOK_NOTIFICATION_REQUEST";

// The listener of the latest request, or null.
extern PXFacebookDelegate* delegateFacebook;

bool isSessionOpen();
void logout();
void login(PXFacebookDelegate* listener);
void getFriends(PXFacebookDelegate* listener);
void shareScore(int score, PXFacebookDelegate* listener);
void sharePicture(const std::string& picture, const std::string& message, PXFacebookDelegate* listener);
void shareAppLink(const std::string& link, const std::string& message, PXFacebookDelegate* listener);
void sendRequest(const std::string& title, const std::string& message, const std::string& recipients,
                 const std::string& suggestions, const std::string& data, PXFacebookDelegate* listener);
// Reaches no host.
inline void sendFBFeedDialog() {}

// Called by the host.
void handleRequestData(const std::string& text);

}  // namespace PXFacebook
}  // namespace sweetshop
