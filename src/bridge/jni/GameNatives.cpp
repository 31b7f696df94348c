// The native methods of org.sweetshop.GameRenderer, through which a Java host runs the game. It calls them all on the
// thread that has the GL context: nativePrepare first, then nativeInit whenever its surface is created.

#include <jni.h>

#include <array>

#include "app/Game.h"
#include "bridge/jni/JniSupport.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"

namespace sweetshop::jni {
namespace {

using engine::runtime;

// The Java side's numbers are those of Android's MotionEvent and KeyEvent.
constexpr std::array kTouchPhases = {engine::TouchPhase::kBegan, engine::TouchPhase::kEnded, engine::TouchPhase::kMoved,
                                     engine::TouchPhase::kCancelled};
constexpr jint kBackKey = 4;
constexpr jint kMenuKey = 82;

// Has the native method end with an IllegalStateException that says why the game cannot start.
void throwIfFailed(JNIEnv* env, const Game::Failure& failure) {
  if (!failure) return;
  jclass type = env->FindClass("java/lang/IllegalStateException");
  jmethodID construct = env->GetMethodID(type, "<init>", "(Ljava/lang/String;)V");
  jobject exception = env->NewObject(type, construct, toJava(env, *failure));
  if (exception != nullptr) env->Throw(static_cast<jthrowable>(exception));
}

}  // namespace

extern "C" {

JNIEXPORT void Java_org_sweetshop_GameRenderer_nativePrepare(JNIEnv* env, jobject, jstring assetFolder,
                                                             jstring writableFolder, jstring language) {
  const Game::Failure failure = Game::prepare({.assetFolder = fromJava(env, assetFolder),
                                               .writableFolder = fromJava(env, writableFolder),
                                               .language = fromJava(env, language)});
  if (!failure) engine::audio().open();
  throwIfFailed(env, failure);
}

JNIEXPORT void Java_org_sweetshop_GameRenderer_nativeInit(JNIEnv* env, jobject, jint width, jint height) {
  throwIfFailed(env, Game::surfaceCreated(width, height));
}

JNIEXPORT void Java_org_sweetshop_GameRenderer_nativeResize(JNIEnv*, jobject, jint width, jint height) {
  if (runtime().isLaunched()) runtime().resizeSurface({width, height});
}

// `seconds` is the real time since the last frame.
JNIEXPORT void Java_org_sweetshop_GameRenderer_nativeRender(JNIEnv*, jobject, jdouble seconds) {
  if (!runtime().isLaunched()) return;
  runtime().advance(seconds);
  runtime().draw();
}

// In pixels from the surface's top-left corner.
JNIEXPORT void Java_org_sweetshop_GameRenderer_nativeTouch(JNIEnv*, jobject, jint action, jint finger, jfloat x,
                                                           jfloat y) {
  const auto phase = static_cast<size_t>(action);
  if (!runtime().isLaunched() || phase >= kTouchPhases.size()) return;
  runtime().touch(kTouchPhases[phase], finger, runtime().toPoints({x, y}));
}

// Answers whether the game takes that key.
JNIEXPORT jboolean Java_org_sweetshop_GameRenderer_nativeKey(JNIEnv*, jobject, jint code) {
  if (!runtime().isLaunched() || (code != kBackKey && code != kMenuKey)) return JNI_FALSE;
  runtime().key(code == kBackKey ? engine::Key::kBack : engine::Key::kMenu);
  return JNI_TRUE;
}

// In g; x below 0 is a tilt to the left.
JNIEXPORT void Java_org_sweetshop_GameRenderer_nativeTilt(JNIEnv*, jobject, jfloat x, jfloat y, jfloat z) {
  runtime().tilt({x, y, z});
}

JNIEXPORT void Java_org_sweetshop_GameRenderer_nativePause(JNIEnv*, jobject) {
  if (runtime().isLaunched()) runtime().enterBackground();
}

JNIEXPORT void Java_org_sweetshop_GameRenderer_nativeResume(JNIEnv*, jobject) {
  if (runtime().isLaunched()) runtime().enterForeground();
}

JNIEXPORT void Java_org_sweetshop_GameRenderer_nativeShutdown(JNIEnv*, jobject) {
  if (runtime().isLaunched()) runtime().shutdown();
}

}  // extern "C"

}  // namespace sweetshop::jni
