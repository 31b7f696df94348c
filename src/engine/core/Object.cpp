#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct AutoreleasePool {
  std::vector<Ref<Object>> objects;
};

}  // namespace

void Object::autorelease() { immortal<AutoreleasePool>().objects.emplace_back(this); }

void Object::release() {
  if (--references_ == 0) delete this;
}

void drainAutoreleasePool() {
  auto& objects = immortal<AutoreleasePool>().objects;
  // One at a time, because a destructor may add to the pool.
  while (!objects.empty()) {
    const Ref<Object> last = std::move(objects.back());
    objects.pop_back();
  }
}

}  // namespace engine
