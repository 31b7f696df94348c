/*
 * Tests how the app's configuration is read, fetched, cached and retried, against a local HTTP
 * server. The fixture serves version 3 and a document with moreGame set, and launch() points the
 * config at that server. Time is simulated: requestsWithin() steps the clocks, waits after each
 * step until the network is idle and returns the paths asked for, so that delays can be checked
 * closely. The last test does the same through the whole game.
 */
#include "app/AppConfig.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "bridge/PXSpread.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kVersionPath = "/zoviriza/projconfig/marovent/android/config/1.2.ver.json";
constexpr auto kConfigPath = "/zoviriza/projconfig/marovent/android/config/1.2.json";
constexpr auto kVersionKey = "CONFIG_KEY_VER_CACHE";
constexpr auto kDocumentKey = "APP_CONFIG_KEY_RESULT_CACHE";
constexpr auto kDocument = R"({"ads": {"moreGame": true, "friendGameRate": 0.25}})";

class AppConfigTest : public testing::Test {
 protected:
  AppConfigTest() {
    engine::simulateWallClock(1'800'000'000.25);
    engine::files().setAssetFolder(SWEETSHOP_ASSETS_DIR);
    server.serve(kVersionPath, {.body = R"({"ver": "3"})"});
    server.serve(kConfigPath, {.body = kDocument});
  }

  static AppConfig& config() { return *AppConfig::getInstance(); }

  void launch() {
    config().setServerAddress(server.url(""));
    config().doGetConfig("1.2");
  }

  // Lets game time pass, in which the network takes none, and answers what the server was asked.
  std::vector<std::string> requestsWithin(double seconds) {
    for (int step = 0; step < seconds * engine::kStepsPerSecond; ++step) {
      engine::tickClocks();
      engine::scheduler().step();
      // The waiting here is real but does not move game time, so a reply arrives within the step
      // that asked for it.
      for (; engine::http().pending() != 0; usleep(500)) engine::http().deliver();
    }
    return server.takeRequests();
  }

  LoopbackServer server;
};

TEST_F(AppConfigTest, ThePackagedDocumentLeavesAdvertisingOffAndNoServerMeansNoRequest) {
  // Set to true first, so that the false values below must come from the document and not from
  // defaults.
  config().setIsStickee(true);
  config().setIsFriendGame(true);
  config().setIsMoreGame(true);
  ASSERT_TRUE(config().initConfig(engine::files().read("config.json").value_or("")));
  EXPECT_FALSE(config().getIsStickee() || config().getIsFriendGame() || config().getIsMoreGame());

  config().setServerAddress("");
  config().doGetConfig("1.2");
  config().refreshConfig();
  // Nothing is delivered in this loop, so a request that had been started would still count as
  // pending.
  for (int step = 0; step < 2 * engine::kStepsPerSecond; ++step) engine::scheduler().step();
  EXPECT_EQ(engine::http().pending(), 0U);
}

TEST_F(AppConfigTest, ANewVersionIsFetchedASecondAfterLaunchAndCached) {
  const TempFolder package;
  package.write("config.json", R"({"ads": {"ratingPage": true}})");
  engine::files().setAssetFolder(package.path());
  launch();
  EXPECT_THAT(requestsWithin(0.9), IsEmpty());
  EXPECT_THAT(requestsWithin(0.2), ElementsAre(kVersionPath, kConfigPath));
  // ratingPage is set only in the packaged file and moreGame only in the fetched one, so the new
  // document must add to the old values, not replace them all.
  EXPECT_TRUE(config().getIsRatingPage());
  EXPECT_TRUE(config().getIsMoreGame());
  EXPECT_EQ(settings().getString(kVersionKey), "3");
  EXPECT_EQ(settings().getString(kDocumentKey), kDocument);
  EXPECT_THAT(requestsWithin(200), IsEmpty());
}

TEST_F(AppConfigTest, ACurrentCacheIsUsedAndRefreshesComeAtLeast45SecondsApart) {
  settings().setString(kVersionKey, "3");
  settings().setString(kDocumentKey, kDocument);
  launch();
  // Checked before any step has run, so the value can only come from the cache.
  EXPECT_EQ(config().getFriendGameRate(), 0.25F);
  EXPECT_THAT(requestsWithin(21), ElementsAre(kVersionPath));

  config().refreshConfig();
  EXPECT_THAT(requestsWithin(10), IsEmpty());
  config().refreshConfig();
  // 21 + 10 + 14.9 is 45.9 seconds after launch. The first request went out at 1, so the next is
  // due at 46, and the two refreshes asked for meanwhile become one.
  EXPECT_THAT(requestsWithin(14.9), IsEmpty());
  EXPECT_THAT(requestsWithin(0.2), ElementsAre(kVersionPath));

  EXPECT_THAT(requestsWithin(46), IsEmpty());
  server.serve(kVersionPath, {.body = R"({"ver": "4"})"});
  config().refreshConfig();
  EXPECT_THAT(requestsWithin(1.1), ElementsAre(kVersionPath, kConfigPath));
  EXPECT_EQ(settings().getString(kVersionKey), "4");
}

TEST_F(AppConfigTest, AFailingServerIsTriedThreeTimesARefresh) {
  // The bodies are valid, so only the status can make these replies fail.
  server.serve(kVersionPath, {.status = 500, .body = R"({"ver": "3"})"});
  server.serve(kConfigPath, {.status = 500, .body = kDocument});
  launch();
  for (int attempt = 0; attempt < 3; ++attempt) {
    EXPECT_THAT(requestsWithin(2), ElementsAre(kVersionPath, kConfigPath));
    // 2 + 43 makes up the 45 seconds between attempts.
    EXPECT_THAT(requestsWithin(43), IsEmpty());
  }
  EXPECT_THAT(requestsWithin(200), IsEmpty());
  EXPECT_FALSE(config().getIsMoreGame());

  server.serve(kConfigPath, {.body = kDocument});
  config().refreshConfig();
  EXPECT_THAT(requestsWithin(2), ElementsAre(kVersionPath, kConfigPath));
  EXPECT_EQ(settings().getString(kDocumentKey), kDocument);
  // The version request still fails, so the document is stored without a version.
  EXPECT_TRUE(settings().get(kVersionKey).isNull());
}

TEST_F(AppConfigTest, ADocumentThatIsMalformedHugeOrNoObjectChangesNothing) {
  const std::string good = kDocument;
  launch();
  // The list covers wrong top-level types, text that is cut off or followed by more, very deep
  // nesting, and a valid document padded to about 2 MB.
  for (const std::string& bad :
       std::initializer_list<std::string>{"", "null", "7", "[" + good + "]", good.substr(0, good.size() - 1),
                                          good + "x", std::string(60'000, '['), good + std::string(2'000'000, ' ')}) {
    SCOPED_TRACE(bad.substr(0, 60));
    // For the empty body the version reply stays good, so the document alone has to be what fails.
    server.serve(kVersionPath, {.body = bad.empty() ? R"({"ver": "3"})" : bad});
    server.serve(kConfigPath, {.body = bad});
    config().refreshConfig();
    EXPECT_THAT(requestsWithin(45), testing::Contains(kConfigPath));
    EXPECT_FALSE(config().getIsMoreGame());
    EXPECT_TRUE(settings().get(kVersionKey).isNull());
    EXPECT_TRUE(settings().get(kDocumentKey).isNull());
  }
}

TEST_F(AppConfigTest, OnlyMembersOfTheRightTypeApply) {
  EXPECT_TRUE(config().initConfig(R"({"ads": {"stickee": true, "showCBRateGame": 3, "HBannerShowTime": 5}})"));
  // Each of these is valid JSON, so initConfig() returns true, but the values set above must
  // survive.
  for (const char* ignored : {"{}", R"({"ads": null})", R"({"ads": [1]})",
                              R"({"ads": {"stickee": "false", "showCBRateGame": "1", "HBannerShowTime": 2.5}})"}) {
    EXPECT_TRUE(config().initConfig(ignored));
    EXPECT_TRUE(config().getIsStickee()) << ignored;
    EXPECT_EQ(config().getShowCBRateGame(), 3) << ignored;
    EXPECT_EQ(config().getHBannerShowTime(), 5) << ignored;
  }
  // A value of 1 has the right type but is raised to 2.
  config().initConfig(R"({"ads": {"HBannerShowTime": 1}})");
  EXPECT_EQ(config().getHBannerShowTime(), 2);
}

using AppConfigInGameTest = GameTest;

TEST_F(AppConfigInGameTest, LaunchAndEachReturnFromTheBackgroundAskTheServer) {
  LoopbackServer server;
  settings().setString(kDocumentKey, "{}");
  // The slash at the end must not double the one that starts the path.
  AppConfig::getInstance()->setServerAddress(server.url("/"));
  launch();
  const std::string stem = "/zoviriza/projconfig/marovent/android/config/" + PXSpread::getAppVersion();
  server.serve(stem + ".json", {.body = kDocument});
  const auto requestsWithin = [&](double seconds) {
    harness.wait(seconds);
    for (; http().pending() != 0; usleep(500)) http().deliver();
    return server.takeRequests();
  };
  EXPECT_THAT(requestsWithin(1.1), ElementsAre(stem + ".ver.json", stem + ".json"));

  harness.enterBackground();
  harness.wait(20);
  harness.enterForeground();
  // 20 seconds in the background and these 25 make 45, so the time away counts towards the gap.
  EXPECT_THAT(requestsWithin(25), IsEmpty());
  EXPECT_THAT(requestsWithin(0.5), ElementsAre(stem + ".ver.json", stem + ".json"));
  EXPECT_EQ(storedAfterRestart(kDocumentKey), kDocument);
}

}  // namespace
}  // namespace sweetshop
