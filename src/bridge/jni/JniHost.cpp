/*
 * Carries the game's host calls to static Java methods. Loading the library attaches the host,
 * which finds the Java class once, and then registers it. Each call looks up the method by name
 * and signature, converts the arguments, invokes it and converts the result back. A missing class,
 * method or thread environment, or an exception, ends in nullopt.
 */
#include "bridge/jni/JniHost.h"

#include <vector>

#include "bridge/jni/JniSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace sweetshop::jni {
namespace {

constexpr auto kBridgeClass = "org/sweetshop/PXJni";

// Picks the union member that matches the Java parameter: int for whole numbers and float, not
// double, for real ones. Whatever is left is passed as text.
jvalue toArgument(JNIEnv* env, const engine::Value& value) {
  if (value.isBool()) return {.z = static_cast<jboolean>(value.asBool())};
  if (value.isInteger()) return {.i = value.asInt()};
  if (value.isReal()) return {.f = value.asFloat()};
  return {.l = toJava(env, value.asString())};
}

// The result means nothing when an exception is pending afterwards.
engine::Value invoke(JNIEnv* env, jclass type, jmethodID method, char resultCode, const jvalue* arguments) {
  // The code is the signature's last character: "()Z" gives Z, while "()Ljava/lang/String;" gives
  // the semicolon, so an object result is taken to be a String.
  switch (resultCode) {
    case 'Z':
      return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
    case 'I':
      return env->CallStaticIntMethodA(type, method, arguments);
    case 'F':
      return double{env->CallStaticFloatMethodA(type, method, arguments)};
    case ';': {
      auto* text = static_cast<jstring>(env->CallStaticObjectMethodA(type, method, arguments));
      // With an exception pending, fromJava's own JNI calls would not be allowed.
      return env->ExceptionCheck() == JNI_FALSE ? fromJava(env, text) : "";
    }
    default:
      env->CallStaticVoidMethodA(type, method, arguments);
      return {};
  }
}

}  // namespace

void JniHost::attach(JavaVM* machine) {
  machine_ = machine;
  JNIEnv* env = environment();
  const LocalFrame frame(env);
  jclass found = env->FindClass(kBridgeClass);
  // The local reference dies with the frame, so a global one is kept. If the class is not found,
  // bridge_ stays null and call answers nullopt.
  if (!clearException(env)) bridge_ = static_cast<jclass>(env->NewGlobalRef(found));
}

std::optional<engine::Value> JniHost::call(std::string_view method, std::string_view signature,
                                           std::span<const engine::Value> arguments) {
  JNIEnv* env = bridge_ != nullptr ? environment() : nullptr;
  if (env == nullptr) return std::nullopt;
  const std::string name(method);
  // Also frees the strings that toArgument makes for the arguments.
  const LocalFrame frame(env);
  jmethodID target = env->GetStaticMethodID(bridge_, name.c_str(), std::string(signature).c_str());
  // The lookup matches the exact signature, so a method with other parameter types counts as
  // missing.
  if (clearException(env)) return std::nullopt;

  std::vector<jvalue> converted;
  for (const engine::Value& argument : arguments) converted.push_back(toArgument(env, argument));
  engine::Value result = invoke(env, bridge_, target, signature.back(), converted.data());
  if (!clearException(env)) return result;
  engine::logInfo("the host's %s threw an exception", name.c_str());
  return std::nullopt;
}

JNIEnv* JniHost::environment() const {
  void* env = nullptr;
  // GetEnv does not attach the thread; it fails on one unknown to Java.
  return machine_->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

}  // namespace sweetshop::jni

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
  // setHost is given a bare pointer, so the host must outlive every later call.
  auto& javaPart = engine::immortal<sweetshop::jni::JniHost>();
  javaPart.attach(machine);
  sweetshop::setHost(&javaPart);
  return JNI_VERSION_1_4;
}
