#pragma once

#include <string_view>

#include "bake/core/Variables.h"

namespace bake {

/// Works out arithmetic on numbers and variables: + - * / %, brackets, min(a, b), max(a, b), abs, floor, sin and cos of
/// degrees, and rand(seed), which is between 0 and 1 and always the same for one seed.
double evaluate(std::string_view formula, const Variables& variables);

}  // namespace bake
