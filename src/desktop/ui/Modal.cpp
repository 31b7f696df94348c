/*
 * Puts modals into the notification overlay at the greatest depth and finds the open one again by
 * walking the overlay's children.
 */
#include "desktop/ui/Modal.h"

#include <limits>

#include "kit/Sounds.h"
#include "kit/popups/NotificationScene.h"

namespace sweetshop::desktop {
namespace {

// Shared by every modal and its buttons, so that the latest to come is served first.
constexpr int kPriority = std::numeric_limits<int>::min();
constexpr int kDepth = std::numeric_limits<int>::max();
constexpr int kDimming = 150;

}  // namespace

Modal::Modal() : ColorLayer({48, 26, 16}, kDimming) {
  setTouchMode(TouchMode::kSwallow);
  setTouchPriority(kPriority);
  setTouchEnabled(true);
}

Modal* Modal::top() {
  Modal* found = nullptr;
  for (Node* child : NotificationScene::getInstance()->children()) {
    // The walk goes on after a match, so with two modals open the later child is the answer.
    if (auto* modal = dynamic_cast<Modal*>(child)) found = modal;
  }
  return found;
}

void Modal::show() { showAboveGame(this); }

Button* Modal::placeButton(Node* parent, const std::string& name, Vec2 points, Callback onTap) {
  // One name gives both pictures: "desktop/close" becomes "desktop/close.png" and, while pressed,
  // "desktop/close_down.png".
  Button* button =
      Button::create({.normal = name + ".png", .pressed = name + "_down.png", .priority = kPriority, .zoom = false});
  button->onTap(playButtonSound);
  button->onTap(std::move(onTap));
  return place(parent, button, {.points = points});
}

void showAboveGame(Node* node) { NotificationScene::getInstance()->addChild(node, kDepth); }

}  // namespace sweetshop::desktop
