#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace sweetshop::common {

// A copy that failed, died, or ran too long.
class CopyFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs `work` in a copy of this process (fork), which ends as soon as the work returns or throws, and answers what
// the work returned. The copy never goes on into its caller's code: a throw there ends it at once, and is thrown here
// with its message. A copy that dies, or outlasts `longest`, is ended and reported.
std::string inCopy(const std::function<std::string()>& work, std::optional<std::chrono::milliseconds> longest = {});

}  // namespace sweetshop::common
