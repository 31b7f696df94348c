/*
 * Starts programs as child processes and collects their results later. start files each child in
 * running_ under its process id, and poll asks after them without blocking, drops those that have
 * ended and reports failures. Without regular polls, ended children would linger as zombies.
 */
#include "desktop/services/Programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Log.h"

namespace sweetshop::desktop {

void Programs::start(const std::vector<std::string>& command, const std::function<void()>& onFailure) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // These pointers borrow the command's strings, and the null after them ends the list.
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  // A browser that lives on must not keep the game's files, or the lock on its folder.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // In a session of its own the program is not hit by a Ctrl+C in the game's terminal.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  pid_t id = 0;
  const int error = posix_spawnp(&id, arguments.front(), &files, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);

  if (error == 0) {
    running_[id] = {command.front(), onFailure};
    return;
  }
  engine::logError("cannot start %s: %s", arguments.front(), std::strerror(error));
  if (onFailure) onFailure();
}

void Programs::poll() {
  std::erase_if(running_, [](const auto& entry) {
    const auto& [id, program] = entry;
    int status = 0;
    // Zero means that the child is still running.
    if (waitpid(id, &status, WNOHANG) == 0) return false;
    // Covers an exit code other than zero as well as death by a signal.
    if (status != 0) {
      engine::logError("%s failed", program.name.c_str());
      if (program.onFailure) program.onFailure();
    }
    return true;
  });
}

}  // namespace sweetshop::desktop
