// The native getters of org.sweetshop.AppConfig.

#include <jni.h>

#include "app/AppConfig.h"

using sweetshop::AppConfig;

extern "C" {

// Like the getters below, asks AppConfig anew on each call and caches nothing here, so Java should
// ask again rather than keep an old answer.
JNIEXPORT jboolean Java_org_sweetshop_AppConfig_getIsStickee(JNIEnv*, jclass) {
  return AppConfig::getInstance()->getIsStickee();
}

JNIEXPORT jboolean Java_org_sweetshop_AppConfig_getIsFriendGame(JNIEnv*, jclass) {
  // The same switch that PXSpread::isFriendGamesHasAd checks before asking the host, so both sides
  // follow one setting.
  return AppConfig::getInstance()->getIsFriendGame();
}

JNIEXPORT jfloat Java_org_sweetshop_AppConfig_getFriendGameRate(JNIEnv*, jclass) {
  return AppConfig::getInstance()->getFriendGameRate();
}

JNIEXPORT jboolean Java_org_sweetshop_AppConfig_getIsMoreGame(JNIEnv*, jclass) {
  return AppConfig::getInstance()->getIsMoreGame();
}

JNIEXPORT jfloat Java_org_sweetshop_AppConfig_getShowCBRateMiniGame(JNIEnv*, jclass) {
  return AppConfig::getInstance()->getShowCBRateMiniGame();
}

JNIEXPORT jfloat Java_org_sweetshop_AppConfig_getShowCBRateGame(JNIEnv*, jclass) {
  return AppConfig::getInstance()->getShowCBRateGame();
}

// Unlike the rates, this is a whole number, so Java must declare it as int.
JNIEXPORT jint Java_org_sweetshop_AppConfig_getHBannerShowTime(JNIEnv*, jclass) {
  return AppConfig::getInstance()->getHBannerShowTime();
}

}  // extern "C"
