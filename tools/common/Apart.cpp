/*
 * Forks the process, runs the work in the child and carries its result back through a pipe as one
 * kind byte followed by text. The parent reads until the pipe ends or the deadline passes, then
 * reaps the child before it judges the outcome. Failures on either side surface in the parent as
 * CopyFailure.
 */
#include "common/Apart.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace sweetshop::common {
namespace {

// What the copy sends first: whether the rest is the work's answer or the message of what it threw.
constexpr char kAnswered = 'a';
constexpr char kThrew = 't';

// A pipe may take only part of the bytes, so this goes on from where the last write stopped.
bool writeAll(int end, const char* bytes, size_t left) {
  while (left > 0) {
    const ssize_t sent = write(end, bytes, left);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes += sent;
    left -= static_cast<size_t>(sent);
  }
  return true;
}

[[noreturn]] void workAndEnd(const std::function<std::string()>& work, int end) {
  char kind = kAnswered;
  std::string told;
  try {
    told = work();
  } catch (const std::exception& failure) {
    kind = kThrew;
    told = failure.what();
  } catch (...) {
    kind = kThrew;
    told = "an exception of unknown kind";
  }
  const bool sent = writeAll(end, &kind, 1) && writeAll(end, told.data(), told.size());
  // Unlike exit, _exit runs no atexit handlers or static destructors, which the child inherited
  // from its parent.
  _exit(sent && kind == kAnswered ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

std::string inCopy(const std::function<std::string()>& work, std::optional<std::chrono::milliseconds> longest) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw CopyFailure("cannot make a pipe");
  // What is waiting in a buffer would be written twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    throw CopyFailure("cannot copy the process");
  }
  if (child == 0) {
    close(ends[0]);
    workAndEnd(work, ends[1]);
  }
  // While the parent held this end open, read would never report the end of the data.
  close(ends[1]);

  using Clock = std::chrono::steady_clock;
  const std::optional<Clock::time_point> deadline = longest ? std::optional(Clock::now() + *longest) : std::nullopt;
  std::string received;
  std::array<char, 65536> buffer{};
  bool timedOut = false;
  for (pollfd waiting{.fd = ends[0], .events = POLLIN};;) {
    int wait = -1;
    if (deadline) {
      // Rounded up, so 0.4 ms left waits 1 ms instead of spinning at 0; a passed deadline gives 0,
      // and -1 waits without limit.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
      wait = static_cast<int>(std::max<decltype(left)>(left, 0));
    }
    const int ready = poll(&waiting, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) {
      timedOut = true;
      break;
    }
    const ssize_t got = read(ends[0], buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    received.append(buffer.data(), static_cast<size_t>(got));
  }
  close(ends[0]);
  if (timedOut) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (timedOut) throw CopyFailure("the copy ran longer than it may");
  // Checked before the exit status, since a copy that threw also exits with failure and its
  // message would be lost.
  if (!received.empty() && received.front() == kThrew) throw CopyFailure(received.substr(1));
  if (WIFSIGNALED(status)) throw CopyFailure(std::string("the copy died: ") + strsignal(WTERMSIG(status)));
  // Even an empty answer arrives as the single byte 'a', so nothing received means no answer.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS || received.empty() || received.front() != kAnswered) {
    throw CopyFailure("the copy ended early");
  }
  return received.substr(1);
}

}  // namespace sweetshop::common
