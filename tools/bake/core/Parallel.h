#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` with every index below `count`, on all cores. A fault does not stop the others: all of them are thrown
/// together at the end, in the order of their indices.
void inParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake
