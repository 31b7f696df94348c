#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named events between parts of the game that do not know each other. Nodes observe through Node::observe, which
// also ends their observations when they are destroyed.
class Notifications {
 public:
  using Handler = std::function<void(const std::any& payload)>;

  // An observer hears a name once, however often it asks.
  void observe(const void* observer, std::string_view name, Handler handler);
  void forget(const void* observer, std::string_view name);
  void forgetAll(const void* observer);

  // Calls the observers in the order they came. One added meanwhile misses the event; one removed hears no more.
  void post(std::string_view name, const std::any& payload = {});

 private:
  struct Observation {
    const void* observer;
    std::string name;
    Handler handler;
  };

  const Observation* find(const void* observer, std::string_view name) const;

  std::vector<Observation> observations_;
};

Notifications& notifications();

}  // namespace engine
