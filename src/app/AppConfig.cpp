#include "app/AppConfig.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace sweetshop {
namespace {

constexpr auto kVersionKey = "CONFIG_KEY_VER_CACHE";
constexpr auto kDocumentKey = "APP_CONFIG_KEY_RESULT_CACHE";
constexpr auto kPackagedDocument = "config.json";
constexpr int kShortestBannerTime = 2;

// Parses without recursion, so that no depth of nesting can overflow the stack.
bool parseObject(std::string_view text, rapidjson::Document& document) {
  if (text.empty()) return false;
  document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  return !document.HasParseError() && document.IsObject();
}

// A null value when there is no such member.
const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
  static const rapidjson::Value absent;
  if (!object.IsObject()) return absent;
  const auto found = object.FindMember(name);
  return found != object.MemberEnd() ? found->value : absent;
}

void apply(const rapidjson::Value& json, bool& on) {
  if (json.IsBool()) on = json.GetBool();
}

void apply(const rapidjson::Value& json, float& rate) {
  if (json.IsNumber()) rate = json.GetFloat();
}

}  // namespace

AppConfig* AppConfig::getInstance() {
  static AppConfig instance;
  return &instance;
}

AppConfig::AppConfig()
    : serverAddress_(SWEETSHOP_CONFIG_SERVER), localVersion_(engine::settings().getString(kVersionKey)) {
  const std::string cached = engine::settings().getString(kDocumentKey);
  initConfig(!cached.empty() ? cached : engine::files().read(kPackagedDocument).value_or(""));
}

bool AppConfig::initConfig(std::string_view text) {
  rapidjson::Document document;
  if (!parseObject(text, document)) return false;
  const rapidjson::Value& ads = member(document, "ads");
  apply(member(ads, "stickee"), isStickee_);
  apply(member(ads, "friendGame"), isFriendGame_);
  apply(member(ads, "friendGameRate"), friendGameRate_);
  apply(member(ads, "moreGame"), isMoreGame_);
  apply(member(ads, "ratingPage"), isRatingPage_);
  apply(member(ads, "showCBRateMiniGame"), showCBRateMiniGame_);
  apply(member(ads, "showCBRateGame"), showCBRateGame_);
  if (const rapidjson::Value& time = member(ads, "HBannerShowTime"); time.IsInt()) {
    hBannerShowTime_ = std::max(time.GetInt(), kShortestBannerTime);
  }
  return true;
}

}  // namespace sweetshop
