#include "support/Allocations.h"

#include <dlfcn.h>

namespace {

constexpr auto kOperatorNewSymbol = sizeof(size_t) == 8 ? "_Znwm" : "_Znwj";

thread_local size_t allocations = 0;

}  // namespace

size_t sweetshop::allocationCount() { return allocations; }

// Counts, and leaves the work to the operator that it hides, so that a sanitizer's own still sees every block.
void* operator new(size_t bytes) {
  static const auto hidden = reinterpret_cast<void* (*)(size_t)>(dlsym(RTLD_NEXT, kOperatorNewSymbol));
  ++allocations;
  return hidden(bytes);
}
