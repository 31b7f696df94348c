#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {
class Node;
}

namespace sweetshop {

// The switches and rates that the configuration server controls. The last good document is kept in the settings, and
// the packaged "config.json" stands in until there is one.
class AppConfig {
 public:
  static AppConfig* getInstance();

  // The build sets the address. With none, no request is ever made.
  void setServerAddress(std::string address) { serverAddress_ = std::move(address); }
  // Starts following the configuration of this version of the application.
  void doGetConfig(const std::string& appVersion);
  // Asks soon whether the configuration has changed, but no sooner than 45 s after the last time.
  void refreshConfig();
  // Applies a configuration document. False, with nothing changed, when it is not a JSON object.
  bool initConfig(std::string_view text);

  const std::string& getURI() const { return uri_; }
  void setURI(std::string address) { uri_ = std::move(address); }
  const std::string& getVerURI() const { return verUri_; }
  void setVerURI(std::string address) { verUri_ = std::move(address); }
  // The seconds before a failed fetch is tried again; 0 for never.
  float getRepateTime() const { return repateTime_; }
  void setRepateTime(float seconds) { repateTime_ = seconds; }

  bool getIsStickee() const { return isStickee_; }
  void setIsStickee(bool on) { isStickee_ = on; }
  bool getIsFriendGame() const { return isFriendGame_; }
  void setIsFriendGame(bool on) { isFriendGame_ = on; }
  float getFriendGameRate() const { return friendGameRate_; }
  void setFriendGameRate(float rate) { friendGameRate_ = rate; }
  bool getIsMoreGame() const { return isMoreGame_; }
  void setIsMoreGame(bool on) { isMoreGame_ = on; }
  bool getIsRatingPage() const { return isRatingPage_; }
  void setIsRatingPage(bool on) { isRatingPage_ = on; }
  float getShowCBRateMiniGame() const { return showCBRateMiniGame_; }
  void setShowCBRateMiniGame(float rate) { showCBRateMiniGame_ = rate; }
  float getShowCBRateGame() const { return showCBRateGame_; }
  void setShowCBRateGame(float rate) { showCBRateGame_ = rate; }
  int getHBannerShowTime() const { return hBannerShowTime_; }
  void setHBannerShowTime(int time) { hBannerShowTime_ = time; }

 private:
  AppConfig();

  void scheduleGet(float delay);
  void doGet();
  void onVersion(const std::string& text);
  void requestConfig();
  void onConfig(const std::string& text);

  engine::Ref<engine::Node> timer_;
  std::string serverAddress_;
  std::string uri_;
  std::string verUri_;
  std::string onlineVersion_;
  std::string localVersion_;
  int64_t lastRequestTime_ = 0;
  int requestCount_ = 0;
  float repateTime_ = 45;

  bool isStickee_ = false;
  bool isFriendGame_ = false;
  float friendGameRate_ = 0.7F;
  bool isMoreGame_ = false;
  bool isRatingPage_ = false;
  float showCBRateMiniGame_ = 0.5F;
  float showCBRateGame_ = 1;
  int hBannerShowTime_ = 2;
};

// Answers the character at the cursor and moves the cursor on.
inline char next_value(const char*& cursor) { return *cursor++; }

}  // namespace sweetshop
