/*
 * Keeps switches and rates that start from the cached document, or the packaged one, and are then
 * updated over HTTP. A refresh goes through the timer to doGet, which fetches a small version
 * document. onVersion fetches the full document only when the versions differ or no online version
 * is known, and onConfig applies and stores it. A document that cannot be applied leads back to
 * the timer, within a limit of requests for each refresh. Nothing is asked for until a version
 * address is set, which doGetConfig does.
 */
#include "app/AppConfig.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace sweetshop {
namespace {

constexpr auto kVersionKey = "CONFIG_KEY_VER_CACHE";
constexpr auto kDocumentKey = "APP_CONFIG_KEY_RESULT_CACHE";
constexpr auto kPackagedDocument = "config.json";
constexpr auto kStoreWord = "android";
constexpr auto kRequestTimer = "doGet";
constexpr int kShortestBannerTime = 2;
constexpr int kSecondsBetweenRequests = 45;
constexpr int kRequestsPerRefresh = 3;
constexpr size_t kLargestDocument = size_t{64} * 1024;

int64_t wholeSecondsNow() { return static_cast<int64_t>(engine::wallClock()); }

// Hands the document's text on, or "" when it cannot be had.
void fetch(const std::string& address, std::function<void(const std::string&)> handler) {
  // The handler runs after a failure too. It then gets an empty text, which parseObject rejects,
  // so callers need no separate error path.
  const auto onResponse = [handler = std::move(handler)](const engine::HttpResponse& response) {
    if (!response.succeeded()) engine::logInfo("error buffer: %s", response.error.c_str());
    handler(response.succeeded() ? response.body : "");
  };
  engine::http().get(address, onResponse, {.bytes = kLargestDocument});
}

// Parses without recursion, so that no depth of nesting can overflow the stack.
bool parseObject(std::string_view text, rapidjson::Document& document) {
  if (text.empty()) return false;
  document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  return !document.HasParseError() && document.IsObject();
}

// A null value when there is no such member.
const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
  // Static, because callers hold a reference to it. A null value can be passed back in as the
  // object, so lookups chain: with no "ads" member, everything sought inside it is also null and
  // no setting changes.
  static const rapidjson::Value absent;
  if (!object.IsObject()) return absent;
  const auto found = object.FindMember(name);
  return found != object.MemberEnd() ? found->value : absent;
}

// A missing value or one of another type leaves the setting alone, so a document may carry just
// the settings it means to change.
void apply(const rapidjson::Value& json, bool& on) {
  if (json.IsBool()) on = json.GetBool();
}

void apply(const rapidjson::Value& json, float& rate) {
  if (json.IsNumber()) rate = json.GetFloat();
}

}  // namespace

AppConfig* AppConfig::getInstance() {
  // Never deleted, because the timer and the pending requests hold callbacks that capture this.
  static AppConfig* const instance = new AppConfig;
  return instance;
}

AppConfig::AppConfig()
    : serverAddress_(SWEETSHOP_CONFIG_SERVER), localVersion_(engine::settings().getString(kVersionKey)) {
  const std::string cached = engine::settings().getString(kDocumentKey);
  // The packaged document is read only when nothing is cached. Whatever neither document sets
  // keeps the default from the class.
  initConfig(!cached.empty() ? cached : engine::files().read(kPackagedDocument).value_or(""));
}

void AppConfig::doGetConfig(const std::string& appVersion) {
  if (serverAddress_.empty()) return;
  // The slash is added only when the address lacks one, so both spellings give the same stem.
  const std::string stem = engine::format("%s%szoviriza/projconfig/marovent/%s/config/%s", serverAddress_.c_str(),
                                          serverAddress_.ends_with('/') ? "" : "/", kStoreWord, appVersion.c_str());
  uri_ = stem + ".json";
  verUri_ = stem + ".ver.json";
  refreshConfig();
}

void AppConfig::refreshConfig() {
  if (verUri_.empty()) return;
  requestCount_ = 0;
  // With the last request 10 s ago the delay is 35 s; with it 46 s ago, the delay is 1 s. Before
  // the first request the last time is 0, so that one also goes out after 1 s.
  const int64_t waited = wholeSecondsNow() - lastRequestTime_;
  scheduleGet(waited > kSecondsBetweenRequests ? 1 : static_cast<float>(kSecondsBetweenRequests - waited));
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
  // A time of 1 is raised to 2, while 3.5 is no integer and keeps the former value.
  if (const rapidjson::Value& time = member(ads, "HBannerShowTime"); time.IsInt()) {
    hBannerShowTime_ = std::max(time.GetInt(), kShortestBannerTime);
  }
  return true;
}

void AppConfig::scheduleGet(float delay) {
  if (!timer_) timer_ = engine::make<engine::ServiceNode>();
  // Leaves one pending request at most: a refresh that comes while a retry is waiting replaces it.
  timer_->unschedule(kRequestTimer);
  timer_->scheduleOnce(kRequestTimer, delay, [this] { doGet(); });
}

void AppConfig::doGet() {
  // Retries come through here as well, so the fourth attempt ends the chain until refreshConfig
  // sets the count back to 0.
  if (requestCount_ >= kRequestsPerRefresh) return;
  ++requestCount_;
  engine::logInfo("%.2f s: asking for %s, request %d", engine::gameClock(), verUri_.c_str(), requestCount_);
  // Taken when the request is sent, so a request that fails counts towards the spacing too.
  lastRequestTime_ = wholeSecondsNow();
  fetch(verUri_, [this](const std::string& text) { onVersion(text); });
}

void AppConfig::onVersion(const std::string& text) {
  if (rapidjson::Document document; parseObject(text, document)) {
    if (const rapidjson::Value& version = member(document, "ver"); version.IsString()) {
      onlineVersion_.assign(version.GetString(), version.GetStringLength());
    }
  }
  engine::logInfo("线上配置版本: %s, 本地配置版本: %s", onlineVersion_.c_str(), localVersion_.c_str());
  // With "12" both online and stored, nothing more is fetched. When the version could not be read
  // and none is left from before, the document is fetched anyway.
  if (onlineVersion_.empty() || onlineVersion_ != localVersion_) requestConfig();
}

void AppConfig::requestConfig() {
  engine::logInfo("asking for %s, version %s", uri_.c_str(), onlineVersion_.c_str());
  fetch(uri_, [this](const std::string& text) { onConfig(text); });
}

void AppConfig::onConfig(const std::string& text) {
  if (!initConfig(text)) {
    // The retry starts again from the version document, and uses up one of the requests of this
    // refresh.
    if (repateTime_ > 0) scheduleGet(repateTime_);
    return;
  }
  if (!onlineVersion_.empty()) {
    // Emptying the online version matters: the next check that fails then finds none and fetches
    // the document, instead of comparing an outdated one.
    localVersion_ = std::exchange(onlineVersion_, {});
    engine::settings().setString(kVersionKey, localVersion_);
  }
  // Stored only after initConfig has accepted the text, so a broken answer never replaces the last
  // good document.
  engine::settings().setString(kDocumentKey, text);
  engine::settings().flush();
}

}  // namespace sweetshop
