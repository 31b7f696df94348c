package org.sweetshop;

/** What the tests have the Java part do. */
final class Script {
  static void loadLibrary() { System.load(System.getProperty("sweetshop.library")); }

  static void reportRewards() {
    PXJni.videoDismiss(2);
    PXJni.receivedRewardFromBee7(30);
    PXJni.didCloseRewardFromBee7(4);
    PubShareService.changeTotalMoney(99);
  }

  static void reportMessages() {
    PXJni.nativeDidReceiveRemoteNotification("🍰", "key");
    PXJni.nativeDidReceiveRemoteNotification("no key", null);
    PXJni.nativeDidReceiveRemoteNotification(null, "no content");
    PXJni.nativeDidRegisterForRemoteNotificationsWithDeviceToken(null);
    PXJni.nativePhotoIsPickedWithData("photo");
    PXJni.nativeDidReceiveFacebookRequestData("request");
    PXJni.nativeDidReceiveFacebookRequestData("");
    PXJni.nativeDidReceiveFacebookRequestData(null);
  }

  static void reportSocialResults() {
    Object[] friends = new Object[100];
    java.util.Arrays.fill(friends, new PXJni.Friend());
    friends[98] = null;
    friends[99] = "not a friend";
    PXJni.nativeFbLoginDidFinish("a", "b", null, "d", "e", 1, 2);
    PXJni.nativeFbLoginDidFailed(null);
    PXJni.nativeFbGetFriendsDidFinish(friends);
    PXJni.nativeFbGetFriendsDidFailed("offline");
    PXJni.nativeFbSendRequstDidFinish("sent");
    PXJni.nativeFbSendRequstDidFailed("refused");
    PXJni.nativeFbShareScoreDidFinish();
    PXJni.nativeFbShareScoreDidFailed();
    PXJni.nativeFbSharePictureDidFinish();
    PXJni.nativeFbSharePictureDidFailed();
    PXJni.nativeFbShareAppLinkDidFinish();
    PXJni.nativeFbShareAppLinkDidFailed();
  }
}
