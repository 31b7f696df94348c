package org.sweetshop;

import static org.sweetshop.Recorder.record;

/** The bridge class of a Java part that only records what it is asked. */
final class PXJni {
  static final class Friend {
    boolean bInstalled = true;
    String uid = "kim";
    String devices = null;
  }

  static native void videoDismiss(int type);
  static native void receivedRewardFromBee7(int coins);
  static native void didCloseRewardFromBee7(int value);
  static native void nativeDidReceiveRemoteNotification(String content, String key);
  static native void nativeDidRegisterForRemoteNotificationsWithDeviceToken(String token);
  static native void nativePhotoIsPickedWithData(String photo);
  static native void nativeDidReceiveFacebookRequestData(String text);
  static native void nativeFbLoginDidFinish(String a, String b, String c, String d, String e, int first, int second);
  static native void nativeFbGetFriendsDidFinish(Object[] friends);
  static native void nativeFbLoginDidFailed(String text);
  static native void nativeFbGetFriendsDidFailed(String text);
  static native void nativeFbSendRequstDidFinish(String text);
  static native void nativeFbSendRequstDidFailed(String text);
  static native void nativeFbShareScoreDidFinish();
  static native void nativeFbShareScoreDidFailed();
  static native void nativeFbSharePictureDidFinish();
  static native void nativeFbSharePictureDidFailed();
  static native void nativeFbShareAppLinkDidFinish();
  static native void nativeFbShareAppLinkDidFailed();

  static boolean isRewardedVideoReady() { record(); return true; }
  static boolean isVideoOnlyReady() { record(); return true; }
  static boolean isCBHasMoreGames() { record(); return true; }
  static boolean isCBHasInterstitial() { record(); return true; }
  static boolean didAddToScreen() { record(); return true; }
  static boolean isFriendGamesHasAd() { record(); return true; }
  static boolean isChargingBoostOpen() { record(); return true; }
  static boolean isStickeeReady() { record(); return true; }
  static boolean isSessionOpenFB() { record(); return true; }
  static boolean canShare() { record(); return true; }

  static String getAppName() { record(); return Recorder.text; }
  static String getAppVersion() { record(); return Recorder.text; }
  static String getCountryCode() { record(); return Recorder.text; }
  static String getLanguageCode() { record(); return Recorder.text; }
  static String getDeviceID() { record(); return Recorder.text; }
  static String getDeviceName() { record(); return Recorder.text; }
  static String getDeviceMac() { record(); return Recorder.text; }
  static String getAppID() { record(); return Recorder.text; }

  static int getZonePassTime() { record(); return 7; }
  static int getCurrentFriendGamesType() { record(); return 7; }
  static float getAdHeight() { record(); return 100; }

  static void showRewardedVideo() { record(); }
  static void showVideoOnly() { record(); }
  static void showCBMoreGames() { record(); }
  static void showMoreApp() { record(); }
  static void gotoRateApp() { record(); }
  static void sendRatingEmail() { record(); }
  static void open3058wUrl() { record(); }
  static void addToScreen() { record(); }
  static void cancelAllNotificationNew() { record(); }
  static void showChargingBoostAlert() { record(); }
  static void removeAD() { record(); }
  static void showTJ() { record(); }
  static void showPickPhotoWindow() { record(); }
  static void showLoadingIndicator() { record(); }
  static void hideLoadingIndicator() { record(); }
  static void logoutFB() { record(); }
  static void loginFB() { record(); }
  static void getFriendsFB() { record(); }
  static void showExitConfirmDlg() { record(); }
  static void loadAD() { record(); }
  static void loadChartBoost() { record(); }
  static void cacheInterstritial() { record(); }
  static void showInterstritial() { record(); }
  static void gotoCheckingIsFBLike() { record(); }
  static void sendFBFeedDialog() { record(); }

  static void startGAIScreenForApp(String text) { record(text); }
  static void flurryEndTimedEventForApp(String text) { record(text); }
  static void saveToAlbumWithFile(String text) { record(text); }
  static void shareByEmailWithFile(String text) { record(text); }
  static void shareByTwitterWithFile(String text) { record(text); }
  static void shareByFacebookWithFile(String text) { record(text); }
  static void shareImage(String text) { record(text); }
  static void openURL(String text) { record(text); }
  static void shareResultToInstagram(String text) { record(text); }
  static void askForHelpToInstagram(String text) { record(text); }
  static void shareResultToTwitter(String text) { record(text); }
  static void askForHelpToTwitter(String text) { record(text); }
  static void shareResultToFB(String text) { record(text); }
  static void askForHelpToFB(String text) { record(text); }

  static void flurryLogEventForApp(String event, boolean timed) { record(event, timed); }
  static void setIsPlayingMiniGame(boolean playing) { record(playing); }
  static void setNotificationNew(String message, String key, int seconds, int id) { record(message, key, seconds, id); }
  static void openFriendGamesAdType(int type) { record(type); }
  static void showAD(boolean show, boolean flag, int value) { record(show, flag, value); }
  static void showMCAdStickee(boolean show, int value) { record(show, value); }
  static void shareScoreFB(int score) { record(score); }
  static void sharePictureFB(String picture, String message) { record(picture, message); }
  static void shareAppLinkFB(String link, String message) { record(link, message); }
  static void sendRequestFB(String a, String b, String c, String d, String e) { record(a, b, c, d, e); }
  static void setADPosition(boolean top) { record(top); }
  static void setBonusNotification(String message, String key, int seconds) { record(message, key, seconds); }
  static void setOpenAppNotification(String message, String key, int seconds) { record(message, key, seconds); }
  static void setLocalNotification(String message, String key, int seconds) { record(message, key, seconds); }
  static void cancelLocalNotification(int id) { record(id); }
  static void showMessageBox(String text, String title) { record(text, title); }
}
