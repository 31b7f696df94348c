// The native methods of org.sweetshop.PXJni and org.sweetshop.PubShareService, called on the game's thread.

#include <jni.h>

#include "bridge/JSBCommonFunctions.h"
#include "bridge/PXApplication.h"
#include "bridge/PXFacebook.h"
#include "bridge/jni/JniSupport.h"
#include "engine/storage/Settings.h"

namespace sweetshop::jni {
namespace {

// Passes a result to the Facebook listener if there is one. The member pointer picks the callback,
// and the arguments have already been converted from Java by the caller.
template <typename Result, typename... Arguments>
void tellListener(Result result, const Arguments&... arguments) {
  // Without a listener the result is dropped, not kept for a later one.
  if (PXFacebook::delegateFacebook != nullptr) (PXFacebook::delegateFacebook->*result)(arguments...);
  // Comes after the callback, so that settings the listener flushed are already there to commit.
  // It runs without a listener too.
  engine::settings().commitFlushed();
}

// Null when the object has no such field.
jfieldID findField(JNIEnv* env, jobject object, const char* name, const char* type) {
  // A failed lookup leaves a NoSuchFieldError pending, and most JNI calls are forbidden until it
  // is cleared, hence the check straight after.
  jfieldID field = env->GetFieldID(env->GetObjectClass(object), name, type);
  return clearException(env) ? nullptr : field;
}

// A missing field and a field holding null both read as "", so the caller cannot tell them apart.
std::string readText(JNIEnv* env, jobject object, const char* name) {
  jfieldID field = findField(env, object, name, "Ljava/lang/String;");
  return field != nullptr ? fromJava(env, static_cast<jstring>(env->GetObjectField(object, field))) : "";
}

// Copies the Java friends into C++ values, so that the listener needs no JNI. A null list gives an
// empty vector, and null entries are left out, so the result may be shorter than the array.
std::vector<PXFBFriend> readFriends(JNIEnv* env, jobjectArray list) {
  std::vector<PXFBFriend> friends;
  const jsize count = list != nullptr ? env->GetArrayLength(list) : 0;
  for (jsize index = 0; index < count; ++index) {
    // One friend makes up to six local references here: the entry, three class lookups and two
    // strings. Freeing them on each pass, also on continue, keeps a long list from filling the
    // reference table.
    const LocalFrame frame(env);
    jobject entry = env->GetObjectArrayElement(list, index);
    if (entry == nullptr) continue;
    jfieldID installed = findField(env, entry, "bInstalled", "Z");
    // A friend without the field counts as not having the game installed.
    friends.push_back({.bInstalled = installed != nullptr && env->GetBooleanField(entry, installed) != JNI_FALSE,
                       .uid = readText(env, entry, "uid"),
                       .devices = readText(env, entry, "devices")});
  }
  return friends;
}

}  // namespace

extern "C" {

// JNI binds these functions by name, made of the package, class and method, so renaming one side
// alone breaks the link. The jclass parameter belongs to a static Java method.
JNIEXPORT void Java_org_sweetshop_PXJni_videoDismiss(JNIEnv*, jclass, jint type) {
  JSBCommonFunctions::getInstance()->videoDismiss(type);
}

JNIEXPORT void Java_org_sweetshop_PXJni_receivedRewardFromBee7(JNIEnv*, jclass, jint coins) {
  JSBCommonFunctions::getInstance()->receivedRewardFromBee7(coins);
}

JNIEXPORT void Java_org_sweetshop_PXJni_didCloseRewardFromBee7(JNIEnv*, jclass, jint value) {
  JSBCommonFunctions::getInstance()->didCloseRewardFromBee7(value);
}

// Bound to PubShareService, not PXJni, as the function's name shows.
JNIEXPORT void Java_org_sweetshop_PubShareService_changeTotalMoney(JNIEnv*, jclass, jint coins) {
  JSBCommonFunctions::getInstance()->changeTotalMoneyFromTJ(coins);
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeDidReceiveRemoteNotification(JNIEnv* env, jclass, jstring content,
                                                                           jstring key) {
  // A notification without content is dropped here.
  if (content == nullptr) return;
  // A missing key becomes nullopt, so the receiver can tell it from an empty one.
  PXApplication::didReceiveRemoteNotification(fromJava(env, content),
                                              key != nullptr ? std::optional(fromJava(env, key)) : std::nullopt);
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeDidRegisterForRemoteNotificationsWithDeviceToken(JNIEnv* env, jclass,
                                                                                               jstring token) {
  // A null token arrives as "", since fromJava reads null that way.
  PXApplication::didRegisterForRemoteNotificationsWithDeviceToken(fromJava(env, token));
}

// The photo is not used. The empty body lets a Java call to this method link instead of throwing
// UnsatisfiedLinkError.
JNIEXPORT void Java_org_sweetshop_PXJni_nativePhotoIsPickedWithData(JNIEnv*, jclass, jstring /*photo*/) {}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeDidReceiveFacebookRequestData(JNIEnv* env, jclass, jstring text) {
  // Goes to PXFacebook itself rather than through tellListener, so it needs no listener and
  // commits no settings here.
  PXFacebook::handleRequestData(fromJava(env, text));
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeFbLoginDidFinish(JNIEnv* env, jclass, jstring text1, jstring text2,
                                                               jstring text3, jstring text4, jstring text5, jint first,
                                                               jint second) {
  std::vector<std::string> texts;
  // Keeps Java's order and turns null into "", so the listener gets five texts whatever is missing
  // and can rely on their positions.
  for (jstring text : {text1, text2, text3, text4, text5}) texts.push_back(fromJava(env, text));
  tellListener(&PXFacebookDelegate::fbLoginDidFinish, texts, first, second);
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeFbGetFriendsDidFinish(JNIEnv* env, jclass, jobjectArray friends) {
  // The list is converted even when nobody listens, because arguments are evaluated before
  // tellListener checks.
  tellListener(&PXFacebookDelegate::fbGetFriendsDidFinish, readFriends(env, friends));
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeFbLoginDidFailed(JNIEnv* env, jclass, jstring text) {
  tellListener(&PXFacebookDelegate::fbLoginDidFailed, fromJava(env, text));
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeFbGetFriendsDidFailed(JNIEnv* env, jclass, jstring text) {
  tellListener(&PXFacebookDelegate::fbGetFriendsDidFailed, fromJava(env, text));
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeFbSendRequstDidFinish(JNIEnv* env, jclass, jstring text) {
  tellListener(&PXFacebookDelegate::fbSendRequstDidFinish, fromJava(env, text));
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeFbSendRequstDidFailed(JNIEnv* env, jclass, jstring text) {
  tellListener(&PXFacebookDelegate::fbSendRequstDidFailed, fromJava(env, text));
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeFbShareScoreDidFinish(JNIEnv*, jclass) {
  // This and the following share results carry no data; the choice of callback is the whole
  // message.
  tellListener(&PXFacebookDelegate::fbShareScoreDidFinish);
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeFbShareScoreDidFailed(JNIEnv*, jclass) {
  tellListener(&PXFacebookDelegate::fbShareScoreDidFailed);
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeFbSharePictureDidFinish(JNIEnv*, jclass) {
  tellListener(&PXFacebookDelegate::fbSharePictureDidFinish);
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeFbSharePictureDidFailed(JNIEnv*, jclass) {
  tellListener(&PXFacebookDelegate::fbSharePictureDidFailed);
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeFbShareAppLinkDidFinish(JNIEnv*, jclass) {
  tellListener(&PXFacebookDelegate::fbShareAppLinkDidFinish);
}

JNIEXPORT void Java_org_sweetshop_PXJni_nativeFbShareAppLinkDidFailed(JNIEnv*, jclass) {
  tellListener(&PXFacebookDelegate::fbShareAppLinkDidFailed);
}

}  // extern "C"

}  // namespace sweetshop::jni
