#pragma once

#include "engine/Engine.h"

namespace sweetshop::desktop {

inline constexpr Color kCocoa{107, 62, 38};

// Something of the host's own that covers the game, the game's overlay included, and takes every touch.
class Modal : public ColorLayer {
 public:
  Modal();

  // The one that was shown last and is still open, or null.
  static Modal* top();

  void show();
  // What the back key does.
  virtual void dismiss() { removeFromParent(); }

  bool onTouchBegan(const Touch& /*touch*/) override { return true; }

 protected:
  Button* placeButton(Node* parent, const std::string& name, Vec2 points, Callback onTap);
};

// Adds a node to the game's overlay, above all that the game puts there.
void showAboveGame(Node* node);

}  // namespace sweetshop::desktop
