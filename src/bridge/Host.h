#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/storage/Value.h"

namespace sweetshop {

// Whatever runs the game and lends it the device's services: the Java part, the desktop player or the harness.
class Host {
 public:
  virtual ~Host() = default;

  // Calls a method by its name and JNI signature. Arguments and results are booleans, numbers and strings, and a
  // method without a result answers a null value. Answers nothing when there is no such method, or it failed.
  virtual std::optional<engine::Value> call(std::string_view method, std::string_view signature,
                                            std::span<const engine::Value> arguments) = 0;
};

// The host is not owned. With none, which is how the process starts, every call gives its neutral value.
// The engine's message boxes reach the host as showMessageBox(text, title).
void setHost(Host* host);
Host* host();

}  // namespace sweetshop
