#pragma once

#include <cstddef>

namespace sweetshop {

// How often this thread has called operator new, from the game's library or from anywhere else.
size_t allocationCount();

}  // namespace sweetshop
