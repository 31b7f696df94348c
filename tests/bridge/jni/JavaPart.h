#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"

// A real Java machine under -Xcheck:jni that has loaded the game's library, with the classes of java/. A warning of
// the machine's, or an exception left pending, fails the test. A process can start only one.
class JavaPart {
 public:
  enum class Bridge { kPresent, kAbsent };

  explicit JavaPart(Bridge bridge = Bridge::kPresent);
  ~JavaPart();

  // Each calls a static method of a class of the package org.sweetshop.
  void run(const std::string& type, const char* method, const char* signature = "()V", ...);
  std::string ask(const std::string& type, const char* method);

  // The bridge class's calls since last asked, such as "setADPosition(Z)V [true]". S stands for a string's type.
  std::vector<std::string> takeCalls();
  bool hasPendingException() const { return env_->ExceptionCheck() != JNI_FALSE; }
  jstring text(const std::string& utf8);

 private:
  struct Method {
    jclass type;
    jmethodID id;
  };

  Method find(const std::string& type, const char* method, const char* signature);
  void expectNoException();

  TempFolder classes_;
  JNIEnv* env_ = nullptr;
};
