#pragma once

#include <array>
#include <string>
#include <string_view>

#include "bridge/Host.h"

namespace sweetshop {

// How a C++ type is written in a JNI signature, and read from a host's result. A null result reads as neutral.
template <typename T>
struct HostType;

template <>
struct HostType<void> {
  static constexpr auto kCode = "V";
  static void read(const engine::Value& /*result*/) {}
};

template <>
struct HostType<bool> {
  static constexpr auto kCode = "Z";
  static bool read(const engine::Value& result) { return result.asBool(); }
};

template <>
struct HostType<int> {
  static constexpr auto kCode = "I";
  static int read(const engine::Value& result) { return result.asInt(); }
};

template <>
struct HostType<float> {
  static constexpr auto kCode = "F";
  static float read(const engine::Value& result) { return result.asFloat(); }
};

template <>
struct HostType<std::string> {
  static constexpr auto kCode = "Ljava/lang/String;";
  static std::string read(const engine::Value& result) { return result.asString(); }
};

// Calls the host's method. The signature follows from the types, so the two cannot disagree. Answers false, 0 or ""
// when the call cannot be made.
template <typename Result = void, typename... Arguments>
Result callHost(std::string_view method, const Arguments&... arguments) {
  static const std::string signature =
      (std::string("(") + ... + HostType<Arguments>::kCode) + ")" + HostType<Result>::kCode;
  const std::array<engine::Value, sizeof...(Arguments)> values{engine::Value(arguments)...};
  const auto result = host() != nullptr ? host()->call(method, signature, values) : std::nullopt;
  return HostType<Result>::read(result.value_or(engine::Value()));
}

}  // namespace sweetshop
