#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace sweetshop::jni {

// JNI's own string functions speak modified UTF-8, which garbles an emoji in a path and may abort on a stray byte.
// These two speak real UTF-8, through Java's codec. The first makes a local reference; the second reads null as "".
jstring toJava(JNIEnv* env, std::string_view text);
std::string fromJava(JNIEnv* env, jstring text);

// Clears a pending Java exception, and answers whether there was one.
bool clearException(JNIEnv* env);

// Frees the local references that are made while it lives.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* env);
  ~LocalFrame();
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

  // Ends the frame early, and answers a reference to the object that outlives it.
  jobject keep(jobject object);

 private:
  JNIEnv* env_;
  bool open_;
};

}  // namespace sweetshop::jni
