package org.sweetshop;

final class AppConfig {
  static native boolean getIsStickee();
  static native boolean getIsFriendGame();
  static native float getFriendGameRate();
  static native boolean getIsMoreGame();
  static native float getShowCBRateMiniGame();
  static native float getShowCBRateGame();
  static native int getHBannerShowTime();

  static String describe() {
    return getIsStickee() + " " + getIsFriendGame() + " " + getIsMoreGame() + " " + getFriendGameRate() + " "
        + getShowCBRateMiniGame() + " " + getShowCBRateGame() + " " + getHBannerShowTime();
  }
}
