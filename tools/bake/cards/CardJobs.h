#pragma once

#include "bake/art/Catalogue.h"
#include "bake/art/ContactSheet.h"
#include "bake/core/Job.h"

namespace bake {

/// A job for each colouring card, which makes all its files in the format of its book.
Jobs cardJobs(const Catalogue& catalogue);

/// The cards with their regions tinted. They refer to `catalogue`.
std::vector<Exhibit> cardExhibits(const Catalogue& catalogue);

}  // namespace bake
