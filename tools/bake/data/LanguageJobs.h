#pragma once

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace bake {

/// Gathers the "key | English | Chinese | Japanese" lines under the "lang" folder of `sources` into a file a language.
Jobs languageJobs(const Path& sources);

}  // namespace bake
