#pragma once

#include <string>

namespace engine {

// Lets logInfo through. Errors are always written.
void setVerboseLog(bool verbose);

// Each call writes one line to standard error. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void logInfo(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace engine
