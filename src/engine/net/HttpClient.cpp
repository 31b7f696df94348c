/*
 * Hands each request to a worker thread under a fresh id and keeps its callback here, so that
 * deliver() can pair the finished jobs with their callbacks on the thread that calls it.
 */
#include "engine/net/HttpClient.h"

#include <utility>

#include "engine/net/HttpWorker.h"

namespace engine {

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::get(std::string url, Callback callback, HttpLimits limits) {
  if (!worker_) worker_ = std::make_unique<HttpWorker>();
  callbacks_[++lastId_] = std::move(callback);
  worker_->submit({lastId_, std::move(url), limits});
}

void HttpClient::deliver() {
  if (callbacks_.empty()) return;
  for (const HttpWorker::Job& job : worker_->takeFinished()) {
    // Taken out of the map before the call, so that a callback can start another request.
    const auto waiting = callbacks_.extract(job.id);
    if (waiting && waiting.mapped()) waiting.mapped()(job.response);
  }
}

void HttpClient::shutdown() {
  worker_.reset();
  callbacks_.clear();
}

HttpClient& http() {
  static HttpClient instance;
  return instance;
}

}  // namespace engine
