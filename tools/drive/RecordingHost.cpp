/*
 * Logs each call made to the host, then answers it from a table looked up by method name. A shown
 * video is a countdown in steps, not in real time, and its end is reported through
 * JSBCommonFunctions.
 */
#include "drive/RecordingHost.h"

#include <utility>

#include "bridge/JSBCommonFunctions.h"
#include "engine/core/Clock.h"

namespace sweetshop::drive {

RecordingHost::RecordingHost() {
  answer("getAppName", "Sweet Shop");
  answer("getAppVersion", SWEETSHOP_VERSION);
}

std::optional<engine::Value> RecordingHost::call(std::string_view method, std::string_view /*signature*/,
                                                 std::span<const engine::Value> arguments) {
  calls_.push_back({std::string(method), {arguments.begin(), arguments.end()}});
  if (method == "addToScreen") answer("didAddToScreen", true);
  const bool showsVideo = method == "showRewardedVideo" || method == "showVideoOnly";
  // A request made while a video runs does not restart its countdown.
  if (showsVideo && videoType_ && !showing_) showing_ = {*videoType_, engine::kStepsPerSecond};

  const auto found = answers_.find(method);
  return found != answers_.end() ? found->second : engine::Value();
}

void RecordingHost::setVideo(std::optional<int> type) {
  videoType_ = type;
  answer("isRewardedVideoReady", type.has_value());
  answer("isVideoOnlyReady", type.has_value());
}

void RecordingHost::step() {
  if (!showing_ || --showing_->stepsLeft > 0) return;
  // showing_ is emptied before videoDismiss runs, so a handler that asks for the next video there
  // can start it.
  JSBCommonFunctions::getInstance()->videoDismiss(std::exchange(showing_, std::nullopt)->type);
}

}  // namespace sweetshop::drive
