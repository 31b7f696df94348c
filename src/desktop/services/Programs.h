#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sweetshop::desktop {

// Starts the desktop's other programs, with no shell between and without waiting for them. They may outlive the game.
class Programs {
 public:
  // `onFailure`, if given, runs at once when the program cannot be started, or in a later poll when it ends badly.
  void start(const std::vector<std::string>& command, const std::function<void()>& onFailure);
  void poll();

 private:
  struct Running {
    std::string name;
    std::function<void()> onFailure;
  };

  std::map<pid_t, Running> running_;
};

}  // namespace sweetshop::desktop
