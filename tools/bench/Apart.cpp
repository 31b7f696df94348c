#include "bench/Apart.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace sweetshop::bench {
namespace {

[[noreturn]] void measureAndReport(const std::function<void(Figures&)>& measure, int pipeEnd) {
  Figures figures;
  try {
    measure(figures);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    std::_Exit(EXIT_FAILURE);
  }
  for (const auto& [name, value] : figures) dprintf(pipeEnd, "%s %.9g\n", name.c_str(), value);
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

void runApart(benchmark::State& state, const std::function<void(Figures&)>& measure) {
  std::array<int, 2> ends{};
  std::fflush(stdout);
  const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
  if (child < 0) return state.SkipWithError("cannot start a process");
  if (child == 0) measureAndReport(measure, ends[1]);

  close(ends[1]);
  std::FILE* report = fdopen(ends[0], "r");
  std::array<char, 64> name{};
  for (double value = 0; std::fscanf(report, "%63s %lf", name.data(), &value) == 2;)
    state.counters[name.data()] = value;
  std::fclose(report);

  int status = 0;
  waitpid(child, &status, 0);
  if (status != 0) state.SkipWithError("the measurement failed");
}

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "sweetshop-bench-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace sweetshop::bench
