/*
 * Starts a program with its standard streams tied to files in a temporary folder, so that it never
 * waits for someone to read a pipe. The methods share the process id, which is positive until
 * finish() takes it; after that signal() does nothing and hasEnded() is true. The destructor kills
 * before it waits, or it could wait for as long as the program runs.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

#include "app/Program.h"

namespace {

// The pointers lead into the given strings, which must outlive the result. The null at the end
// marks where the list stops.
std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
  for (const std::string& change : changes) {
    // For "A=1" the start is "A=", so the old entry goes and the new one is added. A bare "A" has
    // the same start but does not begin with it, so the entry only goes.
    const std::string start = change.substr(0, change.find('=')) + '=';
    std::erase_if(entries, [&](const std::string& entry) { return entry.starts_with(start); });
    if (change.starts_with(start)) entries.push_back(change);
  }
  return entries;
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::string& input,
                 const std::vector<std::string>& environment) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, folder_.write("input", input).c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, folder_.write("output", "").c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, folder_.write("errors", "").c_str(), O_WRONLY, 0);
  const int error = posix_spawnp(&id_, command.front().c_str(), &files, nullptr, pointersTo(command).data(),
                                 pointersTo(environmentWith(environment)).data());
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
  signal(SIGKILL);
  finish();
}

std::string Process::built(const std::string& name) {
  const std::string own = sweetshop::programPath();
  return own.substr(0, own.rfind('/') + 1) + name;
}

void Process::signal(int number) const {
  if (id_ > 0) kill(id_, number);
}

bool Process::hasEnded() const {
  siginfo_t ending{};
  // WNOWAIT leaves an ended child to be reaped, so finish() can still get its exit code. The
  // si_pid stays zero while the child runs.
  return id_ <= 0 || waitid(P_PID, id_, &ending, WEXITED | WNOHANG | WNOWAIT) != 0 || ending.si_pid != 0;
}

Process::Result Process::finish() {
  int status = 0;
  // The id is cleared as it is used, so a second call waits for nothing and gives -1 as the exit
  // code.
  const bool exited = id_ > 0 && waitpid(std::exchange(id_, -1), &status, 0) > 0 && WIFEXITED(status);
  return {exited ? WEXITSTATUS(status) : -1, output(), errors()};
}

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}
