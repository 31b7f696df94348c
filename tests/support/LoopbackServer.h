#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A real HTTP server on a free port of the loopback interface. A path that it was not told about answers 404.
class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string location;
    bool stalls = false;  // Sends the reply less its last byte, and keeps the connection open.
  };

  LoopbackServer();
  ~LoopbackServer();

  // The address of a path, which begins with '/'.
  std::string url(const std::string& path) const;
  void serve(const std::string& path, Reply reply);
  // The paths asked for since the last call, in order.
  std::vector<std::string> takeRequests();
  // From now on connections are refused.
  void stop();

 private:
  void answer(int connection);

  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> requests_;
  std::vector<int> stalled_;
  std::thread thread_;
};
