/*
 * Runs a measurement through common::inCopy and carries its figures back as text, a name and a
 * number a line, which then become the benchmark's counters. Also makes and removes scratch
 * folders.
 */
#include "bench/Apart.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "common/Apart.h"

namespace sweetshop::bench {

void runApart(benchmark::State& state, const std::function<void(Figures&)>& measure) {
  std::string report;
  try {
    report = common::inCopy([&measure] {
      Figures figures;
      measure(figures);
      std::string written;
      for (const auto& [name, value] : figures) {
        std::array<char, 32> number{};
        std::snprintf(number.data(), number.size(), "%.9g", value);
        written += name + " " + number.data() + "\n";
      }
      return written;
    });
  } catch (const common::CopyFailure& failure) {
    return state.SkipWithError(failure.what());
  }
  // Reading splits at white space, so a figure's name must not contain a space.
  std::istringstream lines(report);
  std::string name;
  for (double value = 0; lines >> name >> value;) state.counters[name] = value;
}

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "sweetshop-bench-XXXXXX") {
  // mkdtemp replaces the X's in place, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace sweetshop::bench
