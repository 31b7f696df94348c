#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class HttpWorker;

struct HttpResponse {
  int status = 0;  // 0 when no whole answer arrived.
  std::string body;
  std::string error;  // Why the request failed; empty when it succeeded.

  bool succeeded() const { return status == 200; }
};

struct HttpLimits {
  float seconds = 20;
  size_t bytes = size_t{1} << 20;
};

// Fetches http and https addresses on a worker thread, with certificates verified. Use it from the main thread.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient();

  // Returns at once. The callback runs in a later deliver(), whether the request succeeded or not.
  void get(std::string url, Callback callback, HttpLimits limits = {});
  // Runs the callbacks of the requests that have finished. The frame loop calls it.
  void deliver();
  // The requests whose callbacks have not run yet.
  size_t pending() const { return callbacks_.size(); }
  // Abandons every request, without waiting for any and without calling back.
  void shutdown();

 private:
  std::unique_ptr<HttpWorker> worker_;
  std::map<uint64_t, Callback> callbacks_;
  uint64_t lastId_ = 0;
};

HttpClient& http();

}  // namespace engine
