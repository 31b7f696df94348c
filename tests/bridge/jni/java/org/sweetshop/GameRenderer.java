package org.sweetshop;

/** How a Java host runs the game. Every call is made on the thread that has the OpenGL ES 2 context. */
final class GameRenderer {
  static final int DOWN = 0, UP = 1, MOVE = 2, CANCEL = 3;
  static final int BACK = 4, VOLUME_UP = 24, MENU = 82;

  /** This and nativeInit throw an IllegalStateException that says why the game cannot start. */
  native void nativePrepare(String assetFolder, String writableFolder, String language);
  native void nativeInit(int width, int height);
  native void nativeResize(int width, int height);
  native void nativeRender(double seconds);
  native void nativeTouch(int action, int finger, float x, float y);
  native boolean nativeKey(int code);
  native void nativeTilt(float x, float y, float z);
  native void nativePause();
  native void nativeResume();
  native void nativeShutdown();
}
