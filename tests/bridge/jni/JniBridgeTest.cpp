/*
 * Checks the bridge between C++ and Java in both directions. Outward, a table pairs C++ wrappers
 * with the record that Java should make of each; it is walked once with Java answering, once with
 * the bridge class missing and once with Java throwing. Inward, methods of the Java class Script
 * report rewards, messages and social results, and the tests watch what reaches the receiver, the
 * observers or the listener. Each test builds its own JavaPart, and a process can start only one
 * machine, so two of these tests can't share a process.
 */
#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "app/AppConfig.h"
#include "bridge/HostCall.h"
#include "bridge/KrIAPDelegate.h"
#include "bridge/PXAD.h"
#include "bridge/PXApplication.h"
#include "bridge/PXFacebook.h"
#include "bridge/PXInstagram.h"
#include "bridge/PXJni.h"
#include "bridge/PXLoadingIndicator.h"
#include "bridge/PXSharers.h"
#include "bridge/PXSpread.h"
#include "bridge/PXTwitter.h"
#include "bridge/jni/JavaPart.h"
#include "engine/core/Notifications.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "support/MockReceiver.h"

namespace sweetshop {
namespace {

using engine::Value;
using testing::ElementsAre;
using testing::IsEmpty;

// The first character takes three bytes in UTF-8. The cake takes four, and in Java it is a
// surrogate pair, so a conversion that handles only the basic plane would spoil it.
constexpr auto kJavaText = "糖 🍰";

// A wrapper, called with these arguments, and what the Java part should see of it.
struct Outward {
  // Wrappers arrive as function pointers, through which default arguments don't apply, so an entry
  // must list each argument, down to a null delegate. Arguments are taken and captured by value: a
  // literal becomes a const char* and is converted to the wrapper's own parameter type when the
  // call is made.
  template <typename Wrapper, typename... Arguments>
  Outward(const char* seen, Wrapper wrapper, Arguments... arguments) : seen(seen) {
    call = [=]() -> Value {
      // A void result can't be turned into a Value, so such a wrapper yields an empty one, which
      // the tests compare with the entry for 'V'.
      if constexpr (std::is_void_v<decltype(wrapper(arguments...))>) {
        wrapper(arguments...);
        return {};
      } else {
        return wrapper(arguments...);
      }
    };
  }

  std::string seen;
  std::function<Value()> call;
};

std::vector<Outward> outwardCalls() {
  return {
      {"isRewardedVideoReady()Z", PXSpread::isCBVideoReady},
      {"showRewardedVideo()V", PXSpread::showCBVideo, VIDEO_REQUEST_TYPE::kDailyBonus},
      {"isVideoOnlyReady()Z", PXSpread::isVideoOnlyReady},
      {"showVideoOnly()V", PXSpread::showVideoOnly},
      {"isCBHasMoreGames()Z", PXSpread::isCBHasMoreGames},
      {"showCBMoreGames()V", PXSpread::showCBMoreGames},
      {"showMoreApp()V", PXSpread::showMoreApp},
      {"isCBHasInterstitial()Z", PXSpread::isCBHasInterstitial},
      {"gotoRateApp()V", PXSpread::gotoRateApp},
      {"sendRatingEmail()V", PXSpread::sendRatingEmail},
      {"getAppName()S", PXSpread::getAppName},
      {"getAppVersion()S", PXSpread::getAppVersion},
      {"startGAIScreenForApp(S)V [糖 🍰]", PXSpread::startGAIScreenForApp, kJavaText},
      {"flurryLogEventForApp(SZ)V [event, true]", PXSpread::flurryLogEventForApp, "event", true},
      {"flurryEndTimedEventForApp(S)V [stray \uFFFD]", PXSpread::flurryEndTimedEventForApp, "stray \xff"},
      {"setIsPlayingMiniGame(Z)V [true]", PXSpread::setIsPlayingMiniGame, true},
      {"open3058wUrl()V", PXSpread::open3058wUrl},
      {"didAddToScreen()Z", PXSpread::didAddToScreen},
      {"addToScreen()V", PXSpread::addToScreen},
      {"getZonePassTime()I", PXSpread::getZonePassTime},
      {"setNotificationNew(SSII)V [hi, bonus, 60, 1001]", PXSpread::setNotification, "hi", 60, "bonus", 1001},
      {"cancelAllNotificationNew()V", PXSpread::cancalNotification, "bonus"},
      {"isFriendGamesHasAd()Z", PXSpread::isFriendGamesHasAd},
      {"getCurrentFriendGamesType()I", PXSpread::getCurrentFriendGamesType},
      {"openFriendGamesAdType(I)V [-3]", PXSpread::openFriendGamesAdType, -3},
      {"isChargingBoostOpen()Z", PXSpread::isChargingBoostOpen},
      {"showChargingBoostAlert()V", PXSpread::showChargingBoostAlert},
      {"showAD(ZZI)V [false, true, 5]", PXAD::showAD, false, true, 5},
      {"removeAD()V", PXAD::removeAD},
      {"getAdHeight()F", PXAD::getAdHeight},
      {"isStickeeReady()Z", PXAD::isStickeeReady},
      {"showMCAdStickee(ZI)V [true, 2]", PXAD::showMCAdStickeeDirectly, true, 2},
      {"showTJ()V", PXAD::showTJ},
      {"saveToAlbumWithFile(S)V [a]", PXSharers::saveToAlbumWithFile, "a"},
      {"shareByEmailWithFile(S)V [a]", PXSharers::shareByEmailWithFile, "a"},
      {"shareByTwitterWithFile(S)V [a]", PXSharers::shareToTwitterWithFile, "a"},
      {"shareByFacebookWithFile(S)V [a]", PXSharers::shareToFaceBookWithFile, "a"},
      {"shareImage(S)V []", PXSharers::shareImage, "", 1, 2},
      {"showPickPhotoWindow()V", PXSharers::showPickPhotoWindow},
      {"showLoadingIndicator()V", PXSharers::showActivity, "a"},
      {"hideLoadingIndicator()V", PXSharers::hideActivity},
      {"hideLoadingIndicator()V", PXLoadingIndicator::displayComplated, "a"},
      {"getCountryCode()S", PXApplication::getCountryCode},
      {"getLanguageCode()S", PXApplication::getLanguageCode},
      {"getDeviceID()S", PXApplication::getDeviceID},
      {"getDeviceName()S", PXApplication::getDeviceName},
      {"getDeviceMac()S", PXApplication::getDeviceMac},
      {"getAppID()S", PXApplication::getAppID},
      {"getAppVersion()S", PXApplication::getAppVersion},
      {"openURL(S)V [a]", PXApplication::openURL, "a", true},
      {"isSessionOpenFB()Z", PXFacebook::isSessionOpen},
      {"logoutFB()V", PXFacebook::logout},
      {"loginFB()V", PXFacebook::login, nullptr},
      {"getFriendsFB()V", PXFacebook::getFriends, nullptr},
      {"shareScoreFB(I)V [9]", PXFacebook::shareScore, 9, nullptr},
      {"sharePictureFB(SS)V [a, b]", PXFacebook::sharePicture, "a", "b", nullptr},
      {"shareAppLinkFB(SS)V [a, b]", PXFacebook::shareAppLink, "a", "b", nullptr},
      {"sendRequestFB(SSSSS)V [a, b, c, d, e]", PXFacebook::sendRequest, "a", "b", "c", "d", "e", nullptr},
      {"shareResultToInstagram(S)V [a]", PXInstagram::shareResult, "a"},
      {"askForHelpToInstagram(S)V [a]", PXInstagram::askForHelp, "a"},
      {"shareResultToTwitter(S)V [a]", PXTwitter::shareResult, "a"},
      {"askForHelpToTwitter(S)V [a]", PXTwitter::askForHelp, "a"},
      {"showExitConfirmDlg()V", PXJni::showExitConfirmDlg},
      {"loadAD()V", PXJni::loadAD},
      {"loadChartBoost()V", PXJni::loadChartBoost},
      {"cacheInterstritial()V", PXJni::cacheInterstritial},
      {"showInterstritial()V", PXJni::showInterstritial},
      {"gotoCheckingIsFBLike()V", PXJni::gotoCheckingIsFBLike},
      {"sendFBFeedDialog()V", PXJni::sendFBFeedDialog},
      {"setADPosition(Z)V [true]", PXJni::setADPosition, true},
      {"canShare()Z", PXJni::canShare},
      {"shareResultToFB(S)V [a]", PXJni::shareResultToFB, "a"},
      {"askForHelpToFB(S)V [a]", PXJni::askForHelpToFB, "a"},
      {"setBonusNotification(SSI)V [a, b, 1]", PXJni::setBonusNotification, "a", "b", 1},
      {"setOpenAppNotification(SSI)V [a, b, 1]", PXJni::setOpenAppNotification, "a", "b", 1},
      {"setLocalNotification(SSI)V [a, b, 1]", PXJni::setLocalNotification, "a", "b", 1},
      {"cancelLocalNotification(I)V [1]", PXJni::cancelLocalNotification, 1},
  };
}

// Writes down the callbacks in the order they come, each ending in a comma, so that one string
// comparison checks order, content and number together. The list of friends is the exception: it
// is kept apart and adds nothing to heard.
struct SocialListener : PXFacebookDelegate {
  using Text = const std::string&;

  void fbShareScoreDidFinish() override { heard += "score,"; }
  void fbShareScoreDidFailed() override { heard += "no score,"; }
  void fbSharePictureDidFailed() override { heard += "no picture,"; }
  void fbSharePictureDidFinish() override { heard += "picture,"; }
  void fbShareAppLinkDidFailed() override { heard += "no link,"; }
  void fbShareAppLinkDidFinish() override { heard += "link,"; }
  void fbGetFriendsDidFailed(Text error) override { heard += "no friends:" + error + ","; }
  void fbGetFriendsDidFinish(const std::vector<PXFBFriend>& list) override { friends = list; }
  void fbSendRequstDidFinish(Text request) override { heard += "request:" + request + ","; }
  void fbSendRequstDidFailed(Text error) override { heard += "no request:" + error + ","; }
  void fbLoginDidFailed(Text error) override { heard += "no login:" + error + ","; }
  void fbLoginDidFinish(const std::vector<std::string>& texts, int first, int second) override {
    // The texts are joined with nothing between them and the numbers follow directly: "x" and "y"
    // with 1 and 2 give "xy12,".
    for (Text text : texts) heard += text;
    heard += std::to_string(first) + std::to_string(second) + ",";
  }

  std::string heard;
  std::vector<PXFBFriend> friends;
};

class JniBridgeTest : public testing::Test {
 protected:
  JniBridgeTest() {
    engine::files().setAssetFolder(SWEETSHOP_ASSETS_DIR);
    // Both kinds of advertising are switched on because the wrappers that ask for them don't reach
    // Java while they are off, as a later test shows.
    AppConfig::getInstance()->initConfig(R"({"ads": {"stickee": true, "friendGame": true}})");
  }

  // Walks the table when Java can give no proper answer. The wrappers return different types, so
  // an empty value, false, zero or an empty text will each do.
  static void expectNeutralAnswers(const JavaPart& java) {
    for (const Outward& outward : outwardCalls()) {
      EXPECT_THAT(outward.call(), testing::AnyOf(Value(), Value(false), Value(0), Value(0.0), Value("")))
          << outward.seen;
      // Stops at the first exception left pending, because JNI allows few calls while one is
      // pending and the entries after it would be judged wrongly.
      ASSERT_FALSE(java.hasPendingException()) << outward.seen;
    }
    // Effects on the C++ side are expected even though Java failed: a stored setting, and the
    // request type that the table passes to showCBVideo.
    EXPECT_EQ(engine::settings().getString("PROJ_INIT_ON_START_NUM_ADD"), "1");
    EXPECT_EQ(kVideoReqestType, VIDEO_REQUEST_TYPE::kDailyBonus);
  }
};

TEST_F(JniBridgeTest, EveryWrapperArrivesWithItsSignatureAndArgumentsAndBringsTheAnswerBack) {
  JavaPart java;
  // The answers that Java's recorder gives, by return type. There is none for 'F', so the check
  // below must test for 'F' before it calls at, which would throw.
  const std::map<char, Value> answers = {{'Z', true}, {'I', 7}, {'S', kJavaText}, {'V', {}}};
  for (const Outward& outward : outwardCalls()) {
    const Value answer = outward.call();
    // Taking the calls empties the record, so each round sees its own wrapper's call and a second
    // call would fail the match.
    EXPECT_THAT(java.takeCalls(), ElementsAre(outward.seen));
    // The first closing bracket ends the parameters, and the return type comes right after it: in
    // "getAppName()S" the bracket is at index 11 and the 'S' at 12.
    const char type = outward.seen[outward.seen.find(')') + 1];
    EXPECT_TRUE(type == 'F' || answer == answers.at(type)) << outward.seen;
  }
  // A null string from Java must come back as an empty text.
  java.run("Recorder", "answerNull");
  EXPECT_EQ(PXSpread::getAppName(), "");
}

// Makes no check of its own. Each round passes strings both ways, so references left behind would
// pile up over 200 rounds until -Xcheck:jni warned of them, and JavaPart's destructor fails on a
// warning.
TEST_F(JniBridgeTest, ManyCallsInOneFrameLeaveNoReferencesBehind) {
  const JavaPart java;
  for (int round = 0; round < 200; ++round) {
    PXSpread::setNotification(PXSpread::getAppName(), round, "bonus", 1);
  }
}

TEST_F(JniBridgeTest, WithNoBridgeClassEveryAnswerIsNeutral) {
  const JavaPart java(JavaPart::Bridge::kAbsent);
  expectNeutralAnswers(java);
}

TEST_F(JniBridgeTest, WhenJavaThrowsEveryAnswerIsNeutral) {
  JavaPart java;
  java.run("Recorder", "startThrowing");
  expectNeutralAnswers(java);
  // As many calls as table entries shows that the wrappers did reach Java, and that the neutral
  // answers came from the exception and not from calls that were skipped.
  EXPECT_EQ(java.takeCalls().size(), outwardCalls().size());
}

TEST_F(JniBridgeTest, NothingIsCalledForAnAbsentMethodAForeignThreadOrAdvertisingThatIsOff) {
  JavaPart java;
  EXPECT_FALSE(callHost<bool>("noSuchMethod"));
  // The Java method exists but returns a boolean, "didAddToScreen()Z" in the table. Asking for an
  // int looks for another signature, so nothing is found and the answer is 0.
  EXPECT_EQ(callHost<int>("didAddToScreen"), 0);
  // A new thread isn't attached to the Java machine and so has no JNIEnv to call through.
  std::thread([] { EXPECT_FALSE(PXSpread::didAddToScreen()); }).join();
  AppConfig::getInstance()->initConfig(R"({"ads": {"stickee": false, "friendGame": false}})");
  EXPECT_FALSE(PXAD::isStickeeReady());
  EXPECT_FALSE(PXSpread::isFriendGamesHasAd());
  // One check for all the attempts above: none of them may have left a record.
  EXPECT_THAT(java.takeCalls(), IsEmpty());
}

TEST_F(JniBridgeTest, RewardsReachOnlyALivingReceiverAndAreSavedAtOnce) {
  JavaPart java;
  const TempFolder saved;
  engine::settings().open(saved.path());
  // Reports the same rewards three times: before there is a receiver, while it lives and after it
  // is gone. The strict mock fails on a call it doesn't expect, and each expectation allows
  // exactly one.
  java.run("Script", "reportRewards");
  {
    testing::StrictMock<MockReceiver> receiver;
    gCurIAP = &receiver;
    EXPECT_CALL(receiver, videoDismiss(2));
    EXPECT_CALL(receiver, didCloseRewardFromBee7(4));
    // Saves from within the callback, so that the coins are on disk before the report returns to
    // Java.
    EXPECT_CALL(receiver, receivedRewardFromBee7(30)).WillOnce([](int coins) {
      engine::settings().setInt("coins", coins);
      engine::settings().flush();
    });
    java.run("Script", "reportRewards");
  }
  java.run("Script", "reportRewards");

  // Copies the files while the first settings are still open, as a crash would leave them. The
  // newest writes may be in the -wal file alone, so it has to come along with the database.
  const TempFolder afterACrash;
  for (const char* name : {"settings.db", "settings.db-wal"}) afterACrash.write(name, saved.read(name));
  engine::Settings restarted;
  restarted.open(afterACrash.path());
  EXPECT_EQ(restarted.getInt("coins"), 30);
}

TEST_F(JniBridgeTest, MessagesFromOutsideArePostedUnlessEmpty) {
  JavaPart java;
  // Gathers both kinds of message in one list, which also checks their order. The first
  // notification carries a Value and the second a std::string; a cast to the wrong type would
  // throw.
  std::vector<Value> posted;
  engine::notifications().observe(this, "PXAPPLICATION_NOTIFICATION",
                                  [&](const std::any& details) { posted.push_back(std::any_cast<Value>(details)); });
  engine::notifications().observe(this, "PXFACEBOOK_NOTIFICATION_REQUEST",
                                  [&](const std::any& text) { posted.emplace_back(std::any_cast<std::string>(text)); });
  java.run("Script", "reportMessages");
  // Three entries in all: a message with a key, one whose missing key is left out of the object,
  // and a request. An empty message that was posted would show up as a fourth.
  EXPECT_THAT(posted,
              ElementsAre(*engine::parseJson(R"({"PXAPPLICATION_NOTIFICATION_CONTENT": "🍰",
                                                         "PXAPPLICATION_NOTIFICATION_KEY": "key"})"),
                          *engine::parseJson(R"({"PXAPPLICATION_NOTIFICATION_CONTENT": "no key"})"), "request"));
}

TEST_F(JniBridgeTest, SocialResultsReachOnlyALivingListener) {
  JavaPart java;
  {
    SocialListener listener;
    PXFacebook::login(&listener);
    java.run("Script", "reportSocialResults");
    EXPECT_EQ(listener.heard,
              "abde12,no login:,no friends:offline,request:sent,no request:refused,"
              "score,no score,picture,no picture,link,no link,");
    // An assertion, because front and back below need a list that isn't empty.
    ASSERT_EQ(listener.friends.size(), 99U);
    EXPECT_THAT(listener.friends.front(), testing::FieldsAre(true, "kim", ""));
    EXPECT_THAT(listener.friends.back(), testing::FieldsAre(false, "", ""));
  }
  // The listener's end must have cleared the pointer, or the second report would call a dead
  // object.
  EXPECT_EQ(PXFacebook::delegateFacebook, nullptr);
  java.run("Script", "reportSocialResults");
}

TEST_F(JniBridgeTest, JavaReadsTheConfiguration) {
  JavaPart java;
  AppConfig::getInstance()->initConfig(R"({"ads": {"friendGame": false, "HBannerShowTime": 6}})");
  // The final 6 is the HBannerShowTime set just above and absent from the fixture's configuration,
  // so a value read earlier and kept would fail.
  EXPECT_EQ(java.ask("AppConfig", "describe"), "true false false 0.7 0.5 1.0 6");
}

}  // namespace
}  // namespace sweetshop
