#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

// Another program, running beside the test. It is killed if it outlives this object.
class Process {
 public:
  struct Result {
    int exitCode = -1;  // Negative when it did not exit by itself.
    std::string output;
    std::string errors;
  };

  // An entry of the environment is "NAME=value", or a bare name to unset.
  explicit Process(const std::vector<std::string>& command, const std::string& input = {},
                   const std::vector<std::string>& environment = {});
  ~Process();

  // The path of one of the build's own programs.
  static std::string built(const std::string& name);

  void signal(int number) const;
  // What it has written so far.
  std::string output() const { return folder_.read("output"); }
  std::string errors() const { return folder_.read("errors"); }
  bool hasEnded() const;
  // Waits for its end.
  Result finish();

 private:
  TempFolder folder_;
  pid_t id_ = -1;
};

// Asks again and again, in real time, for what another program brings about. False when a minute was not enough.
bool eventually(const std::function<bool()>& condition);
