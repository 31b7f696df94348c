#pragma once

#include "bake/art/Catalogue.h"
#include "bake/core/Job.h"

namespace bake {

/// A job for each picture that is a file of its own, and one for each sheet. They refer to `catalogue`.
Jobs pictureJobs(const Catalogue& catalogue);

}  // namespace bake
