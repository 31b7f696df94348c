package org.sweetshop;

final class PubShareService {
  static native void changeTotalMoney(int coins);
}
