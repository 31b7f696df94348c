/*
 * Keeps a flat list of observations, keyed by observer and name, and posts an event by calling the
 * handlers whose name matches. Handlers may change that list while an event is out, so post
 * collects the observers first and looks each one up again before its call.
 */
#include "engine/core/Notifications.h"

#include "engine/core/Object.h"

namespace engine {

void Notifications::observe(const void* observer, std::string_view name, Handler handler) {
  // A second request for the same pair is dropped, and the first handler stays.
  if (!find(observer, name)) observations_.push_back({observer, std::string(name), std::move(handler)});
}

void Notifications::forget(const void* observer, std::string_view name) {
  std::erase_if(observations_, [&](const Observation& each) { return each.observer == observer && each.name == name; });
}

void Notifications::forgetAll(const void* observer) {
  std::erase_if(observations_, [&](const Observation& each) { return each.observer == observer; });
}

void Notifications::post(std::string_view name, const std::any& payload) {
  std::vector<const void*> audience;
  for (const Observation& each : observations_) {
    if (each.name == name) audience.push_back(each.observer);
  }
  for (const void* observer : audience) {
    // An earlier handler may have erased this entry, or moved it by making the vector grow.
    if (const Observation* observation = find(observer, name)) {
      const Handler handler = observation->handler;  // It may remove itself.
      handler(payload);
    }
  }
}

const Notifications::Observation* Notifications::find(const void* observer, std::string_view name) const {
  for (const Observation& each : observations_) {
    if (each.observer == observer && each.name == name) return &each;
  }
  return nullptr;
}

Notifications& notifications() { return immortal<Notifications>(); }

}  // namespace engine
