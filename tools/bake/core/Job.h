#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/core/Strings.h"

namespace bake {

/// Where pictures, sheets and particles lie in the package.
inline const std::string kPictureFolder = "sd/";

/// The making of some packaged files.
struct Job {
  /// Where in the sources they come from, for messages.
  std::string origin;
  /// Their paths in the package.
  Strings outputs;
  /// Everything that their contents depend on. The job is skipped while this stays the same.
  std::string recipe;
  /// Gives the bytes of each output, in order. Called on any thread.
  std::function<Strings()> make;
};

using Jobs = std::vector<Job>;

/// A job for one file whose contents are already known.
inline Job fileJob(std::string origin, std::string output, const std::string& bytes) {
  return {std::move(origin), {std::move(output)}, bytes, [bytes] { return Strings{bytes}; }};
}

}  // namespace bake
