#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bridge/Host.h"

namespace sweetshop::drive {

struct Call {
  std::string method;
  engine::Value::Array arguments;

  bool operator==(const Call&) const = default;
};

// The harness's host. It notes every call, and answers as a device with no outside services would.
class RecordingHost : public Host {
 public:
  RecordingHost();

  std::optional<engine::Value> call(std::string_view method, std::string_view signature,
                                    std::span<const engine::Value> arguments) override;

  // What a method answers from now on.
  void answer(const std::string& method, engine::Value result) { answers_[method] = std::move(result); }
  // With a type, a video is ready, and ends with that type a second after it is shown. With none, no video is ready.
  void setVideo(std::optional<int> type);
  // Plays the video on by one step.
  void step();

  const std::vector<Call>& calls() const { return calls_; }
  void forgetCalls() { calls_.clear(); }

 private:
  struct Showing {
    int type;
    int stepsLeft;
  };

  std::vector<Call> calls_;
  std::map<std::string, engine::Value, std::less<>> answers_;
  std::optional<int> videoType_;
  std::optional<Showing> showing_;
};

}  // namespace sweetshop::drive
