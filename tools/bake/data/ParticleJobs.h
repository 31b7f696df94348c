#pragma once

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace bake {

/// A property list for each section under the "particles" folder of `sources`. Its texture must come from `pictures`.
Jobs particleJobs(const Path& sources, const Jobs& pictures);

}  // namespace bake
