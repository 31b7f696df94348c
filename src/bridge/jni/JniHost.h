#pragma once

#include <jni.h>

#include "bridge/Host.h"

namespace sweetshop::jni {

// The Java part as a host: the static methods of its class org.sweetshop.PXJni.
class JniHost final : public Host {
 public:
  // Call it while the library loads: only then does JNI see the application's own classes on every platform.
  void attach(JavaVM* machine);

  // Never leaves a Java exception pending.
  std::optional<engine::Value> call(std::string_view method, std::string_view signature,
                                    std::span<const engine::Value> arguments) override;

 private:
  // Null on a thread that Java does not know.
  JNIEnv* environment() const;

  JavaVM* machine_ = nullptr;
  jclass bridge_ = nullptr;
};

}  // namespace sweetshop::jni
