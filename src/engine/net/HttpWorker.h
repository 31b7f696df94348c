#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

// The thread behind HttpClient. Its requests run side by side, so one that stalls holds up no other.
class HttpWorker {
 public:
  struct Job {
    uint64_t id = 0;
    std::string url;
    HttpLimits limits;
    HttpResponse response;
  };

  HttpWorker();
  // Abandons what is under way.
  ~HttpWorker();

  void submit(Job job);
  std::vector<Job> takeFinished();

 private:
  void run();
  std::vector<Job> takeSubmitted();
  void finish(Job job);

  void* transfers_ = nullptr;  // The library's handle for all running transfers.
  std::mutex mutex_;
  std::vector<Job> submitted_;
  std::vector<Job> finished_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
