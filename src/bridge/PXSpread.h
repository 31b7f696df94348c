#pragma once

#include <string>

namespace sweetshop {

enum class VIDEO_REQUEST_TYPE { kCoins = 0, kDailyBonus = 1 };

// What the last rewarded video was asked for.
extern VIDEO_REQUEST_TYPE kVideoReqestType;

// The host's videos, rating, analytics, shortcut and notifications. Like every wrapper of the bridge, each of these
// does nothing and answers false, 0 or "" when the host lacks the service.
namespace PXSpread {

// The end of a video comes back as the receiver's videoDismiss.
bool isCBVideoReady();
void showCBVideo(VIDEO_REQUEST_TYPE type = VIDEO_REQUEST_TYPE::kCoins);
// A video that unlocks an item.
bool isVideoOnlyReady();
void showVideoOnly();

bool isCBHasMoreGames();
void showCBMoreGames();
void showMoreApp();
bool isCBHasInterstitial();
// The maker's game portal.
void open3058wUrl();

void gotoRateApp();
void sendRatingEmail();
std::string getAppName();
std::string getAppVersion();

void startGAIScreenForApp(const std::string& screen);
void flurryLogEventForApp(const std::string& event, bool timed = false);
void flurryEndTimedEventForApp(const std::string& event);
void setIsPlayingMiniGame(bool playing);

// The home-screen shortcut.
bool didAddToScreen();
void addToScreen();

int getZonePassTime();
void setNotification(const std::string& message, int seconds, const std::string& key, int id);
// Cancels every local notification, whatever the key.
void cancalNotification(const std::string& key);

// False unless the remote configuration switches the friend games on.
bool isFriendGamesHasAd();
int getCurrentFriendGamesType();
void openFriendGamesAdType(int type);

bool isChargingBoostOpen();
void showChargingBoostAlert();

// These reach no host.
inline void loadChartBoost() {}
inline void saveStartGameFlurryEvent() {}
inline void saveDrawEvent() {}
inline void flurryLogEventForCommon(const std::string& /*event*/) {}
inline void loadRewardRequest(const std::string& /*text*/) {}
inline void cancleRewardRequest() {}
inline void openUrl(const std::string&, const std::string&, const std::string&, const std::string&,
                    const std::string&) {}
inline void showMorwaWebGame() {}
inline bool shouldShowReward() { return false; }

}  // namespace PXSpread
}  // namespace sweetshop
