#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

namespace sweetshop::bench {

using Figures = std::map<std::string, double>;

// The game launches once in a process, so every measurement runs in a child of its own. Its figures become the
// benchmark's counters, and its failure the benchmark's.
void runApart(benchmark::State& state, const std::function<void(Figures&)>& measure);

// A new folder, removed again with all it holds.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace sweetshop::bench
