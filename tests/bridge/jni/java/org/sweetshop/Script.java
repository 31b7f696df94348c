package org.sweetshop;

/** What the tests have the Java part do. */
final class Script {
  static void loadLibrary() { System.load(System.getProperty("sweetshop.library")); }

  private static final GameRenderer renderer = new GameRenderer();

  static void launch(String assets, String writable) {
    try {
      renderer.nativePrepare(assets, writable, "en");
      createSurface();
    } catch (IllegalStateException refusal) {
      Recorder.record(refusal.getMessage());
    }
  }

  static void createSurface() {
    try {
      renderer.nativeInit(640, 1136);
    } catch (IllegalStateException refusal) {
      Recorder.record(refusal.getMessage());
    }
  }

  static void render(int frames) {
    while (frames-- > 0) renderer.nativeRender(1 / 60.0);
  }

  static void useEveryInput() {
    for (int action : new int[] {GameRenderer.DOWN, GameRenderer.MOVE, GameRenderer.UP, GameRenderer.DOWN,
                                 GameRenderer.CANCEL, 5, -1}) {
      renderer.nativeTouch(action, 3, 100 + 20 * action, 136);
      render(1);
    }
    renderer.nativeResize(320, 568);
    renderer.nativeTouch(GameRenderer.DOWN, 0, 100, 168);
    for (int key : new int[] {GameRenderer.BACK, GameRenderer.MENU, GameRenderer.VOLUME_UP}) {
      if (!renderer.nativeKey(key)) Recorder.record(key);
    }
    renderer.nativeTilt(-0.5f, 0.25f, -1);
    render(1);
  }

  static void pause() { renderer.nativePause(); }

  static void resume() { renderer.nativeResume(); }

  static void shutDown() { renderer.nativeShutdown(); }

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
