#pragma once

#include <string>

#include "app/WeakListener.h"
#include "engine/Runtime.h"

namespace sweetshop {

// The game's launch, and its way into the background and back.
class GameApplication : public Application {
 public:
  bool didFinishLaunching() override;
  void didEnterBackground() override;
  void willEnterForeground() override;
  virtual bool initInstance() { return true; }

  // Why the launch failed.
  const std::string& failure() const { return failure_; }

 private:
  Ref<WeakListener> listener_;
  // Whether the shortcut check has run since the game was last in the background.
  bool willEnter_ = false;
  std::string failure_;
};

}  // namespace sweetshop
