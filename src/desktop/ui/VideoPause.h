#pragma once

#include "desktop/ui/Modal.h"

namespace sweetshop::desktop {

// What the desktop shows for a rewarded video: ten seconds in which a cupcake is made, and dances. No advertising.
class VideoPause : public Modal {
 public:
  // Called once, when the pause has gone: true when it ran to its end.
  explicit VideoPause(std::function<void(bool watched)> onEnd);

  void dismiss() override { end(false); }

 private:
  void addCupcake(Node* counter);
  void addGuests(Node* counter);
  void addProgress();
  void end(bool watched);

  std::function<void(bool)> onEnd_;
};

}  // namespace sweetshop::desktop
