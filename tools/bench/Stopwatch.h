#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace sweetshop::bench {

// Times something again and again. The median is what counts, since other programs disturb a few rounds badly.
class Stopwatch {
 public:
  template <class Work>
  void time(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    rounds_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }

  double milliseconds() {
    const auto middle = rounds_.begin() + std::ssize(rounds_) / 2;
    std::nth_element(rounds_.begin(), middle, rounds_.end());
    return *middle;
  }

 private:
  std::vector<double> rounds_;
};

}  // namespace sweetshop::bench
