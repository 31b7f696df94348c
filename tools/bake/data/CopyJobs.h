#pragma once

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace bake {

/// Copies the game's two fonts from the system, and everything under the "data" folder of `sources` as it is.
Jobs copyJobs(const Path& sources);

}  // namespace bake
