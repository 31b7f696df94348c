/*
 * Converts text between C++ and Java by way of byte arrays and Java's own codec, with local
 * references freed by LocalFrame. Failures are cleared at once and become null or an empty string,
 * so callers find no exception pending.
 */
#include "bridge/jni/JniSupport.h"

namespace sweetshop::jni {
namespace {

constexpr jint kReferencesPerFrame = 16;
constexpr auto kEncoding = "UTF-8";

}  // namespace

// Text is copied as bytes and decoded by a String constructor: the two bytes C3 A9 become the
// single character é.
jstring toJava(JNIEnv* env, std::string_view text) {
  LocalFrame frame(env);
  const auto length = static_cast<jsize>(text.size());
  jbyteArray bytes = env->NewByteArray(length);
  if (clearException(env)) return nullptr;
  env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  jclass type = env->FindClass("java/lang/String");
  jmethodID decode = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
  jobject decoded = env->NewObject(type, decode, bytes, env->NewStringUTF(kEncoding));
  // keep closes the frame but carries the string out to the caller's frame; without it the
  // reference would die on return.
  return clearException(env) ? nullptr : static_cast<jstring>(frame.keep(decoded));
}

std::string fromJava(JNIEnv* env, jstring text) {
  if (text == nullptr) return {};
  const LocalFrame frame(env);
  jmethodID encode = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, encode, env->NewStringUTF(kEncoding)));
  if (clearException(env)) return {};
  const jsize length = env->GetArrayLength(bytes);
  // Sized by the encoded bytes, which can outnumber the Java characters.
  std::string encoded(static_cast<size_t>(length), '\0');
  env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(encoded.data()));
  return encoded;
}

bool clearException(JNIEnv* env) {
  if (env->ExceptionCheck() == JNI_FALSE) return false;
  env->ExceptionClear();
  return true;
}

LocalFrame::LocalFrame(JNIEnv* env) : env_(env), open_(env->PushLocalFrame(kReferencesPerFrame) == JNI_OK) {
  // A failed push leaves an OutOfMemoryError pending. With open_ false, nothing is popped later
  // and references go to the surrounding frame.
  if (!open_) env->ExceptionClear();
}

// Does nothing after an earlier keep, so the frame is popped only once.
LocalFrame::~LocalFrame() { keep(nullptr); }

jobject LocalFrame::keep(jobject object) {
  if (!open_) return object;
  open_ = false;
  return env_->PopLocalFrame(object);
}

}  // namespace sweetshop::jni
