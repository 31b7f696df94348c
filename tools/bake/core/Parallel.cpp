/*
 * Threads draw indices from one atomic counter, so each index is worked once, and each fault goes
 * to its own slot without a lock.
 */
#include "bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "bake/core/Error.h"
#include "bake/core/Strings.h"

namespace bake {

void inParallel(size_t count, const std::function<void(size_t)>& work) {
  Strings faults(count);
  std::atomic<size_t> next = 0;
  const auto takeWork = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (const std::exception& fault) {
        faults[index] = fault.what();
      }
    }
  };

  // The calling thread works too, hence the + 1: three items on eight cores start two workers.
  std::vector<std::jthread> workers;
  while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
    workers.emplace_back(takeWork);
  takeWork();
  // Destroying a jthread joins it, so faults is complete before it is read.
  workers.clear();

  std::erase(faults, "");
  if (!faults.empty()) throw Error(join(faults, "\n"));
}

}  // namespace bake
