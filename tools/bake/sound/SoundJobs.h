#pragma once

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace bake {

/// A job for each tune of the ".abc" files and each recipe of the ".txt" files under the "sound" folder of `sources`.
Jobs soundJobs(const Path& sources);

}  // namespace bake
