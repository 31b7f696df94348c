/*
 * Turns a printf pattern and its arguments into text through one helper; the loggers write that
 * text to standard error as a line, and format returns it. Info lines pass only while the atomic
 * verbose flag is set.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

std::atomic<bool> verboseLog = false;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments) {
  // Measuring uses up a va_list, so the first pass reads a copy and the second still finds
  // `arguments` at its start.
  va_list measured;
  va_copy(measured, arguments);
  // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): it overlooks the copy.
  const int length = std::vsnprintf(nullptr, 0, pattern, measured);
  va_end(measured);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length), '\0');
  // The extra byte is for the terminator: "%d" with 42 measures 2 and writes 3 bytes.
  std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  return text;
}

}  // namespace

void setVerboseLog(bool verbose) { verboseLog = verbose; }

void logInfo(const char* pattern, ...) {
  if (!verboseLog) return;
  va_list arguments;
  va_start(arguments, pattern);
  std::fprintf(stderr, "%s\n", formatList(pattern, arguments).c_str());
  va_end(arguments);
}

void logError(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  std::fprintf(stderr, "sweetshop: %s\n", formatList(pattern, arguments).c_str());
  va_end(arguments);
}

std::string format(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  std::string text = formatList(pattern, arguments);
  va_end(arguments);
  return text;
}

}  // namespace engine
