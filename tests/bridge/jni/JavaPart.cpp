/*
 * Starts a Java machine inside the test process and turns C++ calls into calls of static Java
 * methods. The constructor copies the class files, starts the machine on the copy and has Java
 * load the game's library. After that, run and ask look a method up by name and signature inside a
 * local frame, call it and check for an exception. The machine's output goes through a hook that
 * counts warnings, and the destructor expects that count to be zero.
 */
#include "bridge/jni/JavaPart.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "bridge/jni/JniSupport.h"

namespace {

// Atomic because the machine may print from threads of its own.
std::atomic<int> warnings = 0;

// Everything that the machine prints passes through here.
[[gnu::format(printf, 2, 0)]] jint print(std::FILE* /*stream*/, const char* pattern, va_list arguments) {
  // Text past 1023 characters is cut before the search, but the full length is returned, as
  // vfprintf would.
  std::array<char, 1024> line{};
  const int length = std::vsnprintf(line.data(), line.size(), pattern, arguments);
  if (std::strstr(line.data(), "WARNING") != nullptr) ++warnings;
  std::fputs(line.data(), stderr);
  return length;
}

JNIEnv* startMachine(const std::string& classPath) {
  void* library = dlopen(JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
  const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
  std::vector<std::string> words = {"vfprintf",
                                    "-Xcheck:jni",
                                    "-Xint",
                                    "-Xrs",
                                    "-Xmx32m",
                                    "-XX:+UseSerialGC",
                                    "-XX:-UsePerfData",
                                    "-Djava.class.path=" + classPath,
                                    std::string("-Dsweetshop.library=") + GAME_LIBRARY};
  // The options point into the strings of words, which must stay alive and unchanged until the
  // machine is created.
  std::vector<JavaVMOption> options;
  options.reserve(words.size());
  for (std::string& word : words) options.push_back({word.data(), nullptr});
  // The hook belongs to the "vfprintf" entry, so that word must stay first.
  options.front().extraInfo = reinterpret_cast<void*>(&print);
  JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

  JavaVM* machine = nullptr;
  void* env = nullptr;
  if (create == nullptr || create(&machine, &env, &arguments) != JNI_OK) {
    std::fputs("cannot start the Java machine " JVM_LIBRARY "\n", stderr);
    std::abort();
  }
  return static_cast<JNIEnv*>(env);
}

}  // namespace

JavaPart::JavaPart(Bridge bridge) {
  std::filesystem::copy(JAVA_CLASSES, classes_.path(), std::filesystem::copy_options::recursive);
  // Removed from the copy before the machine starts, so the class can't be found later.
  if (bridge == Bridge::kAbsent) std::filesystem::remove(classes_ / "org/sweetshop/PXJni.class");
  env_ = startMachine(classes_.path());
  run("Script", "loadLibrary");
}

JavaPart::~JavaPart() {
  expectNoException();
  EXPECT_EQ(warnings, 0) << "the Java machine objects to a use of JNI";
}

// The variable arguments must match the signature in type and order, as the compiler can't check
// them.
void JavaPart::run(const std::string& type, const char* method, const char* signature, ...) {
  const sweetshop::jni::LocalFrame frame(env_);
  const Method found = find(type, method, signature);
  va_list arguments;
  va_start(arguments, signature);
  env_->CallStaticVoidMethodV(found.type, found.id, arguments);
  va_end(arguments);
  expectNoException();
}

std::string JavaPart::ask(const std::string& type, const char* method) {
  const sweetshop::jni::LocalFrame frame(env_);
  const Method found = find(type, method, "()Ljava/lang/String;");
  jobject answer = env_->CallStaticObjectMethod(found.type, found.id);
  expectNoException();
  return sweetshop::jni::fromJava(env_, static_cast<jstring>(answer));
}

std::vector<std::string> JavaPart::takeCalls() {
  std::vector<std::string> calls;
  std::istringstream lines(ask("Recorder", "takeCalls"));
  for (std::string line; std::getline(lines, line);) calls.push_back(line);
  return calls;
}

// Opens no frame, since closing it would drop the new string's reference before the caller could
// use it.
jstring JavaPart::text(const std::string& utf8) { return sweetshop::jni::toJava(env_, utf8); }

JavaPart::Method JavaPart::find(const std::string& type, const char* method, const char* signature) {
  jclass found = env_->FindClass(("org/sweetshop/" + type).c_str());
  return {found, env_->GetStaticMethodID(found, method, signature)};
}

// ExceptionDescribe also clears the exception, so later JNI calls can go on after the failure is
// recorded.
void JavaPart::expectNoException() {
  if (!hasPendingException()) return;
  env_->ExceptionDescribe();
  ADD_FAILURE() << "a Java exception was left pending";
}
