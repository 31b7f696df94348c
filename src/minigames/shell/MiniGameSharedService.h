#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace sweetshop {

// The game that was last chosen on the main page, and the score that its target bar shows.
inline int globle_GameId = -1;
inline int targetScore = 0;
// The diamonds that the last game paid, until the main page has counted them in.
inline int getCoin = 0;

// A prize that the prize draw can award.
class MiniGamePropInfo : public engine::Object {
 public:
  static MiniGamePropInfo* create() { return engine::make<MiniGamePropInfo>(); }

  std::string picName;  // Shown when it is won,
  std::string keyName;  // and the setting that then becomes true.
  int boxNum = 1;
};

// The mini-games' stored settings, each flushed as it is written, and the prize that is being played for.
class MiniGameSharedService {
 public:
  static MiniGameSharedService* getGameInstance();

  // The most diamonds that one game pays.
  static constexpr int getMaxCoins() { return 20; }

  void setIntegerForKey(std::string_view key, int value);
  void setBoolForKey(std::string_view key, bool value);
  void setFloatForKey(std::string_view key, float value);
  int getIntegerForKey(std::string_view key, int fallback) const;
  bool getBoolForKey(std::string_view key, bool fallback) const;
  float getFloatForKey(std::string_view key, float fallback) const;

  // Null when there is none.
  MiniGamePropInfo* prop() const { return prop_; }
  void setProp(MiniGamePropInfo* prop) { prop_ = prop; }

 private:
  engine::Ref<MiniGamePropInfo> prop_;
};

inline MiniGameSharedService& miniGameService() { return *MiniGameSharedService::getGameInstance(); }

}  // namespace sweetshop
