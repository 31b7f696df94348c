/*
 * Runs all requests on one thread with curl's multi interface. submit() queues a job and wakes the
 * thread; run() wraps each job in a Transfer, drives them together and moves the concluded jobs to
 * the finished list, which takeFinished() empties. The mutex guards the two job lists, while the
 * Transfers stay local to the thread.
 */
#include "engine/net/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <list>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
// An upper bound for one wait: a wakeup, network activity or curl's own timers end it sooner.
constexpr int kLongestSleepMs = 60'000;

// One request, from its start until it is over or abandoned.
class Transfer {
 public:
  Transfer(CURLM* group, HttpWorker::Job job) : group_(group), handle_(curl_easy_init()), job_(std::move(job)) {}

  ~Transfer() {
    curl_multi_remove_handle(group_, handle_);
    curl_easy_cleanup(handle_);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool start() {
    if (handle_ == nullptr) return false;
    curl_easy_setopt(handle_, CURLOPT_URL, job_.url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075700
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    // An address that starts with "https:" can be redirected to https alone, so it does not drop
    // to plain http.
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, job_.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);  // Never waits for a name server that does not answer.
#else
    constexpr long kSecure = CURLPROTO_HTTPS;
    constexpr long kEither = CURLPROTO_HTTP | CURLPROTO_HTTPS;
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS, kEither);
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS, job_.url.starts_with("https:") ? kSecure : kEither);
#endif
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    // At least one millisecond, because curl takes 0 as no limit: 0.0004 seconds would be cut to 0
    // and becomes 1.
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(job_.limits.seconds * 1000)));
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorText_.data());
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    return curl_multi_add_handle(group_, handle_) == CURLM_OK;
  }

  const CURL* handle() const { return handle_; }

  // Moves the job out, so nothing but destruction may follow for this Transfer.
  HttpWorker::Job conclude(CURLcode outcome) {
    HttpResponse& response = job_.response;
    if (outcome == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
      response.status = static_cast<int>(status);
      if (!response.succeeded()) response.error = format("the server answered with status %d", response.status);
    } else {
      // Part of an answer may have arrived before the failure.
      response.body.clear();
      // A reason set by receive() says more than the write error that curl reports for it. Next
      // comes curl's detailed text, then its general one for the code.
      if (response.error.empty()) response.error = errorText_[0] != 0 ? errorText_.data() : curl_easy_strerror(outcome);
    }
    return std::move(job_);
  }

 private:
  static size_t receive(char* bytes, size_t /*one*/, size_t count, void* transfer) {
    HttpWorker::Job& job = static_cast<Transfer*>(transfer)->job_;
    if (job.response.body.size() + count > job.limits.bytes) {
      job.response.error = format("the answer is larger than %zu bytes", job.limits.bytes);
      // Taking fewer bytes than came makes curl end the transfer with an error, which brings it to
      // conclude().
      return 0;
    }
    job.response.body.append(bytes, count);
    return count;
  }

  CURLM* group_;
  CURL* handle_;
  HttpWorker::Job job_;
  std::array<char, CURL_ERROR_SIZE> errorText_{};
};

}  // namespace

HttpWorker::HttpWorker() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  transfers_ = curl_multi_init();
  thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
  stopping_ = true;
  curl_multi_wakeup(transfers_);
  // The running Transfers die with the thread. They remove themselves from the group, so it must
  // still exist until then.
  thread_.join();
  curl_multi_cleanup(transfers_);
}

void HttpWorker::submit(Job job) {
  const std::scoped_lock lock(mutex_);
  submitted_.push_back(std::move(job));
  // If the thread is not waiting yet, its next poll returns at once, so a new job does not sit
  // there for up to a minute.
  curl_multi_wakeup(transfers_);
}

std::vector<HttpWorker::Job> HttpWorker::takeFinished() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(finished_, {});
}

void HttpWorker::run() {
  // A list, because curl holds the address of each Transfer and of its error buffer: they must not
  // move.
  std::list<Transfer> running;
  while (!stopping_) {
    for (Job& job : takeSubmitted()) {
      Transfer& transfer = running.emplace_back(transfers_, std::move(job));
      if (transfer.start()) continue;
      finish(transfer.conclude(CURLE_FAILED_INIT));
      running.pop_back();
    }
    int remaining = 0;
    curl_multi_perform(transfers_, &remaining);
    while (const CURLMsg* done = curl_multi_info_read(transfers_, &remaining)) {
      const auto transfer = std::ranges::find(running, done->easy_handle, &Transfer::handle);
      // The result is read before erase(), since the message goes with the handle.
      finish(transfer->conclude(done->data.result));
      running.erase(transfer);
    }
    curl_multi_poll(transfers_, nullptr, 0, kLongestSleepMs, nullptr);
  }
}

std::vector<HttpWorker::Job> HttpWorker::takeSubmitted() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(submitted_, {});
}

void HttpWorker::finish(Job job) {
  const std::scoped_lock lock(mutex_);
  finished_.push_back(std::move(job));
}

}  // namespace engine
