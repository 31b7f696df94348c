#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A fault in the sources, worded for whoever wrote them. It may hold several faults, one a line.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Runs `work`, and says of any fault in it that it happened at `place`.
template <typename Work>
auto at(const std::string& place, Work&& work) {
  try {
    return work();
  } catch (const std::exception& fault) {
    throw Error(place + ": " + fault.what());
  }
}

}  // namespace bake
