/*
 * Forwards video, rating, analytics, shortcut and notification requests to the host, and returns
 * its answers where there are any. Most calls are a bare hand-over; the exceptions remember why a
 * video was requested, mark the shortcut in the settings, reorder arguments or check the
 * configuration first.
 */
#include "bridge/PXSpread.h"

#include "app/AppConfig.h"
#include "bridge/HostCall.h"
#include "engine/storage/Settings.h"

namespace sweetshop {

VIDEO_REQUEST_TYPE kVideoReqestType = VIDEO_REQUEST_TYPE::kCoins;

namespace PXSpread {

bool isCBVideoReady() { return callHost<bool>("isRewardedVideoReady"); }

void showCBVideo(VIDEO_REQUEST_TYPE type) {
  // The host is not told the type, so it is stored before the video starts and is there to read
  // when the video ends. showVideoOnly leaves it as it was.
  kVideoReqestType = type;
  callHost("showRewardedVideo");
}

bool isVideoOnlyReady() { return callHost<bool>("isVideoOnlyReady"); }
void showVideoOnly() { callHost("showVideoOnly"); }

bool isCBHasMoreGames() { return callHost<bool>("isCBHasMoreGames"); }
void showCBMoreGames() { callHost("showCBMoreGames"); }
void showMoreApp() { callHost("showMoreApp"); }
bool isCBHasInterstitial() { return callHost<bool>("isCBHasInterstitial"); }
void open3058wUrl() { callHost("open3058wUrl"); }

void gotoRateApp() { callHost("gotoRateApp"); }
void sendRatingEmail() { callHost("sendRatingEmail"); }
std::string getAppName() { return callHost<std::string>("getAppName"); }
std::string getAppVersion() { return callHost<std::string>("getAppVersion"); }

void startGAIScreenForApp(const std::string& screen) { callHost("startGAIScreenForApp", screen); }
void flurryLogEventForApp(const std::string& event, bool timed) { callHost("flurryLogEventForApp", event, timed); }
void flurryEndTimedEventForApp(const std::string& event) { callHost("flurryEndTimedEventForApp", event); }
void setIsPlayingMiniGame(bool playing) { callHost("setIsPlayingMiniGame", playing); }

bool didAddToScreen() { return callHost<bool>("didAddToScreen"); }

void addToScreen() {
  // The mark is written before the host is asked, so it stands even when the host lacks the
  // service.
  engine::settings().setString("PROJ_INIT_ON_START_NUM_ADD", "1");
  engine::settings().flush();
  callHost("addToScreen");
}

int getZonePassTime() { return callHost<int>("getZonePassTime"); }

void setNotification(const std::string& message, int seconds, const std::string& key, int id) {
  // The host wants the key before the seconds, unlike this function's own parameters.
  callHost("setNotificationNew", message, key, seconds, id);
}

void cancalNotification(const std::string& /*key*/) { callHost("cancelAllNotificationNew"); }

bool isFriendGamesHasAd() {
  // The configuration is checked first, so the host is not even asked while friend games are off.
  return AppConfig::getInstance()->getIsFriendGame() && callHost<bool>("isFriendGamesHasAd");
}

int getCurrentFriendGamesType() { return callHost<int>("getCurrentFriendGamesType"); }
void openFriendGamesAdType(int type) { callHost("openFriendGamesAdType", type); }

bool isChargingBoostOpen() { return callHost<bool>("isChargingBoostOpen"); }
void showChargingBoostAlert() { callHost("showChargingBoostAlert"); }

}  // namespace PXSpread
}  // namespace sweetshop
